#pragma once

#include <cstdint>

// Palette arithmetic on 256-entry palettes of 4 bytes an entry. Screen order
// is red, green, blue, flags; colour-table order (bitmaps and image
// databases) is blue, green, red, reserved.

// Converts between the two orders (either way): bytes 0 and 2 swap and byte
// 3 becomes 0. In and out may be the same.
void ConvertPaletteOrder(uint8_t* out, const uint8_t* in);
// out[i] = the index of the entry of A nearest to entry i of B.
void BuildRemapTable(uint8_t out[256], const uint8_t* paletteA, const uint8_t* paletteB);
// Each entry becomes (g, g, g, 0) with g the integer mean of its colours.
void BuildGreyPalette(uint8_t* out, const uint8_t* in);
// Moves every entry step / steps of the way to the target colour, given as
// blue, green, red; step 0 gives the input with the flags cleared.
void BuildFadedPalette(uint8_t* out, const uint8_t* in, const uint8_t targetBgr[3], unsigned step,
                       unsigned steps);
