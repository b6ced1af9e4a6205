#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One glyph of a font file: its size, advance and pixels (1 drawn, 0
// transparent), rows top first.
struct SFontGlyph
{
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<uint8_t> pixels;
};

// A font as the font maker builds it: its name, metrics and the glyphs of
// the character codes that have one.
struct SFontFile
{
  std::string name;
  int ascent = 0;
  int descent = 0;
  int third = 0;
  std::optional<SFontGlyph> glyphs[256];
};

// The bytes of a "KFT" font file of version 2 (bitmaps eight pixels a byte,
// the most significant bit first, rows starting on new bytes).
std::vector<uint8_t> MakeFontFile(const SFontFile& font);
bool WriteFontFile(const std::string& path, const SFontFile& font, std::string& error);
