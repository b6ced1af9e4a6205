#pragma once

#include <cstdint>

// A cell of a square grid: x along a row, y down the rows.
struct GridPos
{
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const GridPos& a, const GridPos& b) { return a.x == b.x && a.y == b.y; }
};

// Answers what entering a cell costs; 0 means the cell cannot be entered.
class IPathFinder
{
public:
  virtual ~IPathFinder() = default;
  virtual int GetCellCost(const GridPos& cell) = 0;
};
