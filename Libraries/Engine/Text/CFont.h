#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A bitmap font loaded from a font file: per character code a one-bit glyph
// with its advance. It measures strings and draws word-wrapped text of one
// colour into a rectangle of an 8-bit surface.
class CFont
{
public:
  // Layout flags of DrawText and MeasureText.
  static constexpr int kRight = 0x02;
  static constexpr int kCentre = 0x04;
  static constexpr int kJustify = 0x08;
  static constexpr int kSingleCentre = 0x20;
  static constexpr int kSingleBottom = 0x40;
  static constexpr int kSingleTop = 0x80;

  struct SGlyph
  {
    int32_t width = 0;
    int32_t height = 0;
    int32_t advance = 0;
    int32_t bytesPerRow = 0;
    std::vector<uint8_t> bits;
  };

  CFont();
  ~CFont();
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  // False when the file cannot be read, is no font file of version 2, or is
  // damaged: shorter than its fields, a name longer than the file, a glyph
  // whose bytes per row differ from its width in bytes, or sizes, advances,
  // ascent or descent past the format's limits.
  bool Load(const char* path);
  // Loads from the bytes of a font file.
  bool LoadBytes(const uint8_t* bytes, std::size_t size);

  const char* GetName() const { return m_name.c_str(); }
  int GetAscent() const { return m_ascent; }
  int GetDescent() const { return m_descent; }
  int GetLineHeight() const { return m_ascent + m_descent; }
  // The third metric word of the font file: the extra spacing of list rows.
  int GetThird() const { return m_third; }
  const SGlyph* GetGlyph(uint8_t code) const { return m_glyphs[code].get(); }

  // Width as the sum of advances, height as the highest glyph; count -1
  // measures to the terminator, 0 or less measures nothing.
  void MeasureString(SIZE& result, const char* text, int count) const;
  // Lays the text out in the rectangle and draws it; the result is the end
  // of the last line laid out.
  void DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags, bool wholeLines,
                uint8_t colour, const char* text) const;
  // The same layout without drawing and without the bottom limit; rect.bottom
  // becomes the y below the last line.
  void MeasureText(SIZE& result, RECT& rect, int flags, const char* text) const;

private:
  struct SLayout;
  void LayOut(SLayout& layout, const char* text) const;
  void DrawLine(const SLayout& layout, const char* start, const char* end, int x, int y, int extra,
                int gaps) const;
  void DrawGlyph(const SLayout& layout, const SGlyph& glyph, int x, int y) const;

  std::string m_name;
  int32_t m_ascent = 0;
  int32_t m_descent = 0;
  int32_t m_third = 0;
  std::unique_ptr<SGlyph> m_glyphs[256];
};
