/*
 * Checks which cells a line between two grid points covers, and what it answers for bad indices
 * and excessive lengths. Line() collects the cells in index order. A case can then compare the
 * whole path at once.
 */
#include "Base/CGridLine.h"
#include "Base/Containers/CStlLineArray.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Cells = std::vector<std::pair<int, int>>;

Cells Line(POINT a, POINT b)
{
  CGridLine line(a, b, new CStlLineArray);
  Cells cells;
  for (int i = 0; i < line.Count(); ++i)
  {
    POINT p = line.At(i);
    cells.push_back({p.x, p.y});
  }
  return cells;
}
}

TEST(GridLine, CellsFromTheLowerEnd)
{
  struct Case
  {
    POINT a, b;
    Cells cells;
  };
  // Ties go to the larger y from either end: between (0,0) and (4,2), x = 1 lies at y = 0.5 and
  // gives 1, so swapping the ends just reverses the list.
  for (const Case& c :
       {Case{{3, 3}, {3, 3}, {{3, 3}}}, Case{{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        Case{{4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        Case{{0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        Case{{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        Case{{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        Case{{2, 0}, {-2, 0}, {{2, 0}, {1, 0}, {0, 0}, {-1, 0}, {-2, 0}}}})
  {
    EXPECT_EQ(Line(c.a, c.b), c.cells) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
  }
}

TEST(GridLine, OutsideTheLine)
{
  CGridLine line({0, 0}, {4, 2}, new CStlLineArray);
  for (int index : {-1, 5})
  {
    POINT p = line.At(index);
    EXPECT_EQ(p.x, INT_MIN);
    EXPECT_EQ(p.y, INT_MAX);
  }
  CGridLine tooLong({0, 0}, {70000, 0}, new CStlLineArray);
  EXPECT_EQ(tooLong.Count(), 0);
  EXPECT_EQ(tooLong.At(0).x, INT_MIN);
  // The ends lie 2^32 - 1 apart, more than an int can hold.
  CGridLine extreme({INT_MIN, 0}, {INT_MAX, 0}, new CStlLineArray);
  EXPECT_EQ(extreme.Count(), 0);
}
