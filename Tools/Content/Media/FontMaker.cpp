/*
 * Rasterises an outline font with FreeType into an SFontFile. RasteriseFont opens the font, sets
 * the size, takes the line metrics and then renders one character code after another, which CellOf
 * turns into one-bit cells on a common baseline.
 */
#include "Content/Media/FontMaker.h"

#include "Base/Strings/CodePage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace
{
constexpr int kThreshold = 128;

struct SLibraryDeleter
{
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct SFaceDeleter
{
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, SLibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, SFaceDeleter>;

// The glyph of the rendered slot in a cell of the line's height.
SFontGlyph CellOf(FT_GlyphSlot slot, int ascent, int lineHeight)
{
  // The slot belongs to the face and is reused by the next glyph loaded, so the pixels are copied
  // out here.
  const FT_Bitmap& bitmap = slot->bitmap;
  // A glyph that reaches left of its origin is moved right to column 0, as a cell has no negative
  // columns.
  const int left = std::max(0, static_cast<int>(slot->bitmap_left));
  SFontGlyph glyph;
  // FreeType's advance is in 64ths of a pixel; adding 32 rounds it, so 480 (7.5 pixels) becomes 8.
  // A blank glyph such as the space keeps its advance with a width and height of 0.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.width = bitmap.width > 0 ? left + static_cast<int>(bitmap.width) : 0;
  glyph.height = glyph.width > 0 ? lineHeight : 0;
  glyph.pixels.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
  // With an ascent of 12 and a bitmap reaching 9 above the baseline, the first row lands on row 3.
  // Rows outside the cell are dropped.
  const int top = ascent - slot->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row)
  {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= glyph.height)
    {
      continue;
    }
    const unsigned char* in = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column)
    {
      if (in[column] >= kThreshold)
      {
        glyph.pixels[static_cast<std::size_t>(y) * glyph.width + left + column] = 1;
      }
    }
  }
  return glyph;
}
}

bool RasteriseFont(const std::string& outlinePath, int pixelSize, const std::string& name, SFontFile& font,
                   std::string& error)
{
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0)
  {
    error = "FreeType does not start";
    return false;
  }
  LibraryPtr library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library.get(), outlinePath.c_str(), 0, &rawFace) != 0)
  {
    error = outlinePath + ": not an outline font FreeType reads";
    return false;
  }
  // Declared after the library and therefore destroyed before it, as the face needs the library to
  // be freed.
  FacePtr face(rawFace);
  if (pixelSize < 4 || pixelSize > 64 ||
      FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0)
  {
    error = outlinePath + ": the size must be 4 to 64 pixels";
    return false;
  }
  font = SFontFile{};
  font.name = name;
  // Metrics are rounded up to whole pixels. The descender is negative below the baseline, so it is
  // negated first.
  font.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  font.descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  font.third = static_cast<int>((face->size->metrics.height + 63) >> 6);
  const int lineHeight = font.ascent + font.descent;
  for (int code = 32; code < 256; ++code)
  {
    const char32_t unicode = AnsiToUnicode(static_cast<unsigned char>(code));
    const FT_UInt index = FT_Get_Char_Index(face.get(), unicode);
    // Skipped codes stay without a glyph. The space is kept even if the font has no character for
    // it.
    if (unicode == 0 || (index == 0 && code != 32) || code == 127)
    {
      continue;
    }
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    {
      error = outlinePath + ": character " + std::to_string(code) + " does not render";
      return false;
    }
    font.glyphs[code] = CellOf(face->glyph, font.ascent, lineHeight);
  }
  return true;
}
