#pragma once

#include <cstdint>

// One cell of a stack's path with the movement cost run up to it.
struct CPathPoint
{
  int32_t x = 0;
  int32_t y = 0;
  int32_t cost = 0;

  friend bool operator==(const CPathPoint& a, const CPathPoint& b) noexcept = default;
};
