#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <cstdint>

// A bit per cell of a 128 x 128 square: 128 rows of 16 bytes; cell (x, y)
// is bit x % 8 (least significant first) of byte y * 16 + x / 8. The
// movement rule marks forbidden and passable cells in such masks for a path
// search.
inline constexpr int kCellMaskSide = 128;
inline constexpr int kCellMaskRowBytes = kCellMaskSide / 8;
inline constexpr int kCellMaskBytes = kCellMaskSide * kCellMaskRowBytes;

using CellMask = uint8_t[kCellMaskBytes];

// Every bit of the mask cleared.
void ClearCellMask(uint8_t* mask);
// Sets or clears a cell's bit; cells outside the square are ignored.
void SetCellMaskBit(uint8_t* mask, const MapPosition& cell, bool set);
// Whether the cell's bit is set; false outside the square.
bool IsCellMaskBitSet(const uint8_t* mask, const MapPosition& cell);
