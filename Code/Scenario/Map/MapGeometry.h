#pragma once

#include "Base/IPathFinder.h"

#include <cstdint>
#include <set>

// A cell of the scenario map: x along a row, y down the rows.
using MapPosition = GridPos;

// The footprint of a map element in cells.
struct MapSize
{
  std::int32_t width = 0;
  std::int32_t height = 0;

  friend bool operator==(const MapSize& a, const MapSize& b)
  {
    return a.width == b.width && a.height == b.height;
  }
};

// A rectangle of cells; right and bottom are exclusive.
struct MapRect
{
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// Orders cells row by row: by y, then x.
struct MapRowOrder
{
  bool operator()(const MapPosition& a, const MapPosition& b) const
  {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  }
};

// A set of cells in row order.
using MapPositionSet = std::set<MapPosition, MapRowOrder>;

// The eight neighbours of a cell clockwise from the upper left: the order of
// the tile choice's neighbour mask (the first one gives its highest bit) and
// of the fog's changed-cell neighbourhood.
inline constexpr int kNeighbourCount = 8;
inline constexpr MapPosition kNeighbourOffsets[kNeighbourCount] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                                                   {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};

inline MapPosition Offset(const MapPosition& position, const MapPosition& offset)
{
  return {position.x + offset.x, position.y + offset.y};
}

// True when 0 <= x < side and 0 <= y < side.
inline bool IsInsideSquare(int side, const MapPosition& position)
{
  return position.x >= 0 && position.x < side && position.y >= 0 && position.y < side;
}

// True when both corners (left, top) and (right - 1, bottom - 1) are inside.
inline bool IsRectInsideSquare(int side, const MapRect& rect)
{
  return IsInsideSquare(side, {rect.left, rect.top}) &&
         IsInsideSquare(side, {rect.right - 1, rect.bottom - 1});
}
