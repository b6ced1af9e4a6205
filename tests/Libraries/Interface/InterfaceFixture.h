#pragma once

#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/CInterface.h"
#include "SampleColours.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{
// The primary display over the system palette, the six fonts of the
// formatted text (solid 4 x 6 glyphs, advance 5, the blank 3; line height
// 16), made before the members of a derived fixture, so that the manager
// they make knows the screen; everything is released again afterwards.
class InterfaceFixture : public ::testing::Test
{
protected:
  InterfaceFixture() : InterfaceFixture(false) {}
  // With the shell, made first, the display presents in the shell's idle time.
  explicit InterfaceFixture(bool withShell);
  ~InterfaceFixture() override;

  void MakeDisplayAndFonts();
  // The font "normal" of the set.
  const CFontHandle& Font() const { return m_fonts[2]; }
  // A copy of the screen's pixels, row by row (640 a row).
  std::vector<std::uint8_t> Screen();
  static std::uint8_t PixelAt(const std::vector<std::uint8_t>& screen, int x, int y)
  {
    return screen[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
  }
  // The pixels of a surface, row by row, without the padding of its pitch.
  static std::vector<std::uint8_t> Pixels(IDisplay* display);

public:
  // The same for a surface that is locked already or not.
  static std::vector<std::uint8_t> PixelsOf(IDisplay* display) { return Pixels(display); }

protected:
  // Whether every pixel of the rectangle has the index.
  static bool AllOf(const std::vector<std::uint8_t>& screen, const RECT& rect, std::uint8_t index);

  bool m_withShell = false;
  IPrimaryDisplay* m_display = nullptr;
  CFontHandle m_fonts[6];
  TempDir m_dir;
};

// A full-screen interface for the tests.
class CTestScreen : public CInterface
{
public:
  CTestScreen() : CInterface(nullptr, RECT{0, 0, 640, 480}) {}
};
}
