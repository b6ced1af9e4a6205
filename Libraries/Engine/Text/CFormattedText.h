#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Text/CFontHandle.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The renderer of texts with backslash markup: colour (\c), alignment group
// (\h), vertical alignment (\v), newline (\n), tab (\t), tab size (\s), font
// (\f), margins (\m, \p) and a backslash (\\). It cuts the text into pieces,
// breaks them into lines that fit the rectangle, places each line's left,
// centre and right groups on a common baseline and draws each piece with its
// font in the palette index nearest to its colour.
class IPrimaryDisplay;

class CFormattedText
{
public:
  // False when the renderer exists or a handle is not valid. The fonts in
  // the renderer's order: small, medium, normal, large, vlarge, medbold.
  static bool Init(const CFontHandle& small, const CFontHandle& medium, const CFontHandle& normal,
                   const CFontHandle& large, const CFontHandle& vlarge, const CFontHandle& medbold);
  static SmartPtr<CFormattedText> Get();
  // Drops the global renderer, as at program exit.
  static void Release();

  // The palette whose nearest entries the colours become while there is no
  // primary display; with one, the display chooses the entries.
  void SetPalette(const CPalette& palette) { m_palette = palette; }
  // The result is the end of the last piece drawn, or (-1, -1).
  void Draw(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, const char* text, bool wholeLines);
  // Whether Draw would show the whole text in the rectangle: no line wider
  // than it, the lines together no taller.
  bool Fits(const RECT& rect, const char* text) const;

  static constexpr int kFontCount = 6;
  static constexpr int kNormal = 2;

private:
  struct SPiece
  {
    std::string text;
    int32_t width = 0;
    int32_t height = 0;
    int32_t leftMargin = 0;
    int32_t rightMargin = 0;
    int32_t group = 0;
    uint32_t colour = 0;
    int font = kNormal;
    bool newline = false;
    bool tab = false;
  };
  struct SLine
  {
    std::size_t count = 0;
    int height = 0;
    int ascent = 0;
    int groupWidth[3] = {};
  };
  struct SParser;

  void Parse(const char* text, int width, std::vector<SPiece>& pieces, int& vertical) const;
  void AddPiece(SPiece piece, int width, std::vector<SPiece>& pieces) const;
  SLine BuildLine(std::vector<SPiece>& pieces, std::size_t first, int avail) const;
  // The palette index of a colour 0x00BBGGRR: the display's nearest, or
  // without a display the nearest of the palette set here.
  uint8_t NearestIndex(IPrimaryDisplay* display, uint32_t colour) const;

  CFontHandle m_fonts[kFontCount];
  CPalette m_palette;
};
