/*
 * Clears, sets and tests bits in a caller's mask buffer, checking for a null mask and, for single
 * cells, the square's bounds before any byte is addressed.
 */
#include "Scenario/Map/CellMask.h"

#include <cstring>

namespace
{
bool IsInMask(const MapPosition& cell)
{
  return IsInsideSquare(kCellMaskSide, cell);
}

int ByteOf(const MapPosition& cell)
{
  // Cell (10, 3) is byte 3 * 16 + 1 = 49, where BitOf gives 0x04.
  return cell.y * kCellMaskRowBytes + cell.x / 8;
}

uint8_t BitOf(const MapPosition& cell)
{
  return static_cast<uint8_t>(1u << (cell.x % 8));
}
}

void ClearCellMask(uint8_t* mask)
{
  if (mask != nullptr)
  {
    std::memset(mask, 0, kCellMaskBytes);
  }
}

void SetCellMaskBit(uint8_t* mask, const MapPosition& cell, bool set)
{
  if (mask == nullptr || !IsInMask(cell))
  {
    return;
  }
  uint8_t& byte = mask[ByteOf(cell)];
  byte = static_cast<uint8_t>(set ? byte | BitOf(cell) : byte & ~BitOf(cell));
}

bool IsCellMaskBitSet(const uint8_t* mask, const MapPosition& cell)
{
  return mask != nullptr && IsInMask(cell) && (mask[ByteOf(cell)] & BitOf(cell)) != 0;
}
