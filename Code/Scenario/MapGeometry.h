#pragma once

#include "Base/IPathFinder.h"

#include <cstdint>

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
