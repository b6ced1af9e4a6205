#pragma once

#include <cstdint>

// A cell of the isometric map: x and y in 0..n-1 on the map, -1 or n on the
// ring around it.
struct SIsoCell
{
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const SIsoCell& a, const SIsoCell& b) { return a.x == b.x && a.y == b.y; }
};
