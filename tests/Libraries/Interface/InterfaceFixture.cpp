/*
 * Builds the display, the fonts and the formatted text that the interface tests draw with, takes
 * them down again and reads pixels back for comparison. The order matters: the shell, if wanted,
 * comes before the display, and the fonts before the formatted text that is set up with them. The
 * destructor goes the other way, starting with the manager and the overlays. Screen takes a
 * snapshot and hands it to Pixels, which locks it and copies its rows.
 */
#include "InterfaceFixture.h"

#include "Base/Shell/CUIManager.h"
#include "Content/Media/FontFileWriter.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Text/CFormattedText.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CToolTip.h"

#include <memory>

namespace zvtest
{
InterfaceFixture::InterfaceFixture(bool withShell) : m_withShell(withShell)
{
  if (withShell)
  {
    EXPECT_TRUE(CUIManager::Create("Interface test"));
  }
  OpenSharedBlitter();
  MakeDisplayAndFonts();
}

InterfaceFixture::~InterfaceFixture()
{
  CInterfManager::Release();
  CCursor::Release();
  CToolTip::Release();
  CFormattedText::Release();
  // The handles are emptied here because m_dir, declared after them, would otherwise be destroyed
  // first, with the font files still in use.
  for (CFontHandle& font : m_fonts)
    font = CFontHandle();
  IPrimaryDisplay::SetGlobal({});
  if (m_withShell)
    CUIManager::Destroy();
}

// Separate from the constructor because a failing ASSERT returns from its function, which only a
// void function allows.
void InterfaceFixture::MakeDisplayAndFonts()
{
  uint8_t palette[1024];
  GetSystemPalette(palette);
  m_display = CPrimaryDisplayDIB::Create(palette);
  ASSERT_NE(m_display, nullptr);
  // The order is that of the arguments of CFormattedText::Init, and Font() relies on "normal"
  // being at index 2.
  const char* names[] = {"small", "medium", "normal", "large", "vlarge", "medbold"};
  for (int i = 0; i < 6; ++i)
  {
    SFontFile font;
    font.name = names[i];
    font.ascent = 12;
    font.descent = 4;
    for (int c = 33; c < 256; ++c)
      font.glyphs[c] = SFontGlyph{4, 6, 5, std::vector<uint8_t>(24, 1)};
    font.glyphs[0x20] = SFontGlyph{0, 0, 3, {}};
    std::string error;
    const std::string path = (m_dir / (std::string(names[i]) + ".kft")).string();
    ASSERT_TRUE(WriteFontFile(path, font, error)) << error;
    m_fonts[i] = OpenFont(path.c_str());
    ASSERT_TRUE(m_fonts[i].IsValid());
  }
  ASSERT_TRUE(CFormattedText::Init(m_fonts[0], m_fonts[1], m_fonts[2], m_fonts[3], m_fonts[4], m_fonts[5]));
}

// Rows are read a pitch apart and written a width apart: at width 5 and pitch 8, row 2 is read
// from offset 16 and written to 10. If the lock fails the result is empty.
std::vector<std::uint8_t> InterfaceFixture::Pixels(IDisplay* display)
{
  const IDisplay::SSize size = *display->GetSize();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) *
                                   static_cast<std::size_t>(size.height));
  CDisplayLock lock;
  if (!lock.Lock(display))
    return {};
  for (int y = 0; y < size.height; ++y)
    std::copy_n(lock.GetPixels() + static_cast<std::ptrdiff_t>(y) * display->GetPitch(), size.width,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.width);
  return pixels;
}

std::vector<std::uint8_t> InterfaceFixture::Screen()
{
  std::unique_ptr<IDisplay> snapshot(m_display->CreateSnapshot());
  return snapshot ? Pixels(snapshot.get()) : std::vector<std::uint8_t>{};
}

// Right and bottom are exclusive, and an empty rectangle gives true. The copy must be 640 wide, as
// PixelAt assumes.
bool InterfaceFixture::AllOf(const std::vector<std::uint8_t>& screen, const RECT& rect, std::uint8_t index)
{
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (PixelAt(screen, x, y) != index)
        return false;
  return true;
}
}
