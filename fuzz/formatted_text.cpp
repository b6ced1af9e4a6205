// A text with markup as it comes (the text table's texts reach the screens
// this way): laid out and drawn by the formatted-text renderer into a small
// surface, with six fonts written by the font writer.
#include "Support/FuzzFiles.h"

#include "Content/Media/FontFileWriter.h"
#include "Engine/Text/CFontHandle.h"
#include "Engine/Text/CFormattedText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
bool StartRenderer()
{
  const char* names[] = {"Small", "Medium", "Normal", "Large", "VLarge", "MedBold"};
  CFontHandle fonts[6];
  for (int i = 0; i < 6; ++i)
  {
    SFontFile font;
    font.name = names[i];
    font.ascent = 6 + i;
    font.descent = 2;
    for (int c = 33; c < 256; ++c)
      font.glyphs[c] = SFontGlyph{3 + c % 3, 5 + i, 4 + c % 3,
                                  std::vector<uint8_t>(static_cast<std::size_t>((3 + c % 3) * (5 + i)), 1)};
    font.glyphs[0x20] = SFontGlyph{0, 0, 3, {}};
    const std::vector<uint8_t> bytes = MakeFontFile(font);
    fonts[i] = OpenFont(zvfuzz::WriteScratchFile(names[i], bytes.data(), bytes.size()).c_str());
  }
  return CFormattedText::Init(fonts[0], fonts[1], fonts[2], fonts[3], fonts[4], fonts[5]);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool started = StartRenderer();
  if (!started)
    return 0;
  // The text in a heap block of exactly its size and terminator: a short
  // string would sit inside its own object, where reading past the
  // terminator goes unseen.
  const std::unique_ptr<char[]> text(new char[size + 1]);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  std::vector<uint8_t> pixels(96 * 64, 0);
  POINT end;
  for (const RECT& rect : {RECT{0, 0, 96, 64}, RECT{10, 5, 40, 60}, RECT{0, 0, 3, 64}})
  {
    CFormattedText::Get()->Draw(end, pixels.data(), 96, rect, text.get(), true);
    CFormattedText::Get()->Draw(end, pixels.data(), 96, rect, text.get(), false);
  }
  return 0;
}
