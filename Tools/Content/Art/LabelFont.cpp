/*
 * Draws short texts into RGBA pictures with an outline font through FreeType. Load must succeed
 * first; until then DrawCentred answers false. DrawCentred converts the text to code points,
 * measures it at falling sizes until one fits, and then draws it twice, shadow and letters.
 * Measuring and drawing share one FreeType face, whose current size and glyph slot change with
 * each call, so calls on the same object must not overlap in different threads.
 */
#include "Content/Art/LabelFont.h"

#include "Base/Strings/CodePage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

// Owns the FreeType handles. The face belongs to the library and has to go first; the null checks
// let a half-finished Load clean up after itself.
struct CLabelFont::SFace
{
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~SFace()
  {
    if (face != nullptr)
      FT_Done_Face(face);
    if (library != nullptr)
      FT_Done_FreeType(library);
  }
};

namespace
{
constexpr int kLargestLabel = 13;
constexpr int kSmallestLabel = 8;
// Room left free between the words and the plate's edge, each side.
constexpr int kLabelMargin = 5;

// Mixes the colour in by the glyph's coverage, 0 to 255: a channel of 100 under a colour of 200 at
// coverage 128 becomes 150. The picture's alpha is left alone, and pixels outside the picture are
// skipped, so a shifted text is cut at the edge.
void BlendLabelGlyph(SRgbaPicture& p, const FT_Bitmap& bitmap, int left, int top, const SRgb& colour)
{
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned column = 0; column < bitmap.width; ++column)
    {
      const int x = left + static_cast<int>(column);
      const int y = top + static_cast<int>(row);
      const int cover = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column];
      if (x < 0 || y < 0 || x >= p.width || y >= p.height || cover == 0)
        continue;
      uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      const int c[3] = {colour.r, colour.g, colour.b};
      for (int i = 0; i < 3; ++i)
        px[i] = static_cast<uint8_t>((px[i] * (255 - cover) + c[i] * cover) / 255);
    }
}

// The text's width at the face's current size, in pixels.
int LabelTextWidth(FT_Face face, const std::u32string& text)
{
  // Advances come in 64ths of a pixel and are rounded to whole ones: 500 becomes 8. DrawLabelRun
  // must round the same way, or the centring would be off. A character that does not load adds no
  // width here.
  int width = 0;
  for (char32_t c : text)
    if (FT_Load_Char(face, c, FT_LOAD_TARGET_LIGHT) == 0)
      width += static_cast<int>((face->glyph->advance.x + 32) >> 6);
  return width;
}

// The letters from the pen on the baseline; false when one does not render.
bool DrawLabelRun(SRgbaPicture& p, FT_Face face, const std::u32string& letters, int pen, int baseline,
                  const SRgb& colour)
{
  for (char32_t c : letters)
  {
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
      return false;
    // The slot is reused by the next FT_Load_Char, so the glyph is blended and its advance read
    // before the loop goes on.
    const FT_GlyphSlot slot = face->glyph;
    BlendLabelGlyph(p, slot->bitmap, pen + slot->bitmap_left, baseline - slot->bitmap_top, colour);
    pen += static_cast<int>((slot->advance.x + 32) >> 6);
  }
  return true;
}

// Goes through the game's code page, which refuses characters the game cannot show, and back to
// one code point a letter.
bool LabelToUnicode(const std::string& utf8, std::u32string& out)
{
  std::string ansi;
  if (!Utf8ToAnsi(utf8, ansi))
    return false;
  out.clear();
  for (char c : ansi)
    out.push_back(AnsiToUnicode(static_cast<unsigned char>(c)));
  return true;
}
}

// Defaulted here, where SFace is complete, because the unique_ptr has to be able to delete it.
CLabelFont::CLabelFont() = default;
CLabelFont::~CLabelFont() = default;

bool CLabelFont::Load(const std::string& outlinePath, std::string& error)
{
  // Built apart and moved in only on success, so a failed Load keeps the font that was there
  // before.
  auto face = std::make_unique<SFace>();
  if (FT_Init_FreeType(&face->library) != 0)
  {
    error = "FreeType does not start";
    return false;
  }
  if (FT_New_Face(face->library, outlinePath.c_str(), 0, &face->face) != 0)
  {
    error = outlinePath + ": not an outline font FreeType reads";
    return false;
  }
  m_face = std::move(face);
  return true;
}

bool CLabelFont::DrawCentred(SRgbaPicture& p, const std::string& text, const SRgb& colour, const SRgb& shadow,
                             int dx, int dy) const
{
  std::u32string letters;
  if (!m_face || !LabelToUnicode(text, letters))
    return false;
  FT_Face face = m_face->face;
  for (int size = kLargestLabel; size >= kSmallestLabel; --size)
  {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
      return false;
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    // The descender is negative in FreeType, so it is negated before rounding up: -180 gives 3
    // pixels.
    const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    const int width = LabelTextWidth(face, letters);
    // The shift and the shadow are not counted in the fit. A picture 60 wide takes a text of up to
    // 50.
    if (width > p.width - 2 * kLabelMargin || ascent + descent > p.height)
      continue;
    const int pen = (p.width - width) / 2 + dx;
    // Centred on the height of the capitals and the letters without stems.
    const int baseline = (p.height + ascent - descent) / 2 + dy;
    // The shadow lies one pixel right and down and is drawn first, so that the letters cover it.
    return DrawLabelRun(p, face, letters, pen + 1, baseline + 1, shadow) &&
           DrawLabelRun(p, face, letters, pen, baseline, colour);
  }
  return false;
}
