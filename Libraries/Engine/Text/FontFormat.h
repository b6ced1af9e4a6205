#pragma once

#include <cstdint>

// The font file ("KFT") that the font registry reads and the font maker
// writes: magic and version, the name with its length, ascent, descent and a
// third metric, then 256 glyph slots (a byte, then for a glyph its width,
// height, advance, bytes per row and the bitmap rows, eight pixels a byte,
// the most significant bit first). All numbers are 32-bit little-endian.
namespace FontFormat
{
constexpr int32_t kVersion = 2;
constexpr int kSlots = 256;
// Limits a font file must keep: glyphs at most this wide and high, advances
// within this distance, and names at most this long.
constexpr int32_t kMaxGlyphSide = 256;
constexpr int32_t kMaxAdvance = 1024;
constexpr uint32_t kMaxName = 255;

inline int32_t BytesPerRow(int32_t width)
{
  return (width + 7) / 8;
}
}
