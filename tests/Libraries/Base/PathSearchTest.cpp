/*
 * Runs CPathSearch over small drawn grids and compares the steps and costs it returns with
 * expected lists. DrawnGrid answers the search's cost questions through IPathFinder, and AsTuples
 * turns the path into values that compare field by field. One search object serves several
 * searches in a row, so state left behind by one would show in the next. The last test compares
 * the heap pools' used bytes before, during and after a search object's life.
 */
#include "Base/CPathSearch.h"
#include "Platform/Heap/CHeapPool.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
// A grid drawn as text: '.' costs 1, '#' is impassable, a digit costs its
// value. Cells outside the drawing are impassable.
class DrawnGrid : public IPathFinder
{
public:
  explicit DrawnGrid(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
  // Zero is the answer for a blocked cell. The row check has to come before the column check,
  // because the column limit is that row's own length; rows may therefore differ in length.
  int GetCellCost(const GridPos& cell) override
  {
    if (cell.y < 0 || cell.y >= static_cast<int>(m_rows.size()) || cell.x < 0 ||
        cell.x >= static_cast<int>(m_rows[cell.y].size()))
      return 0;
    const char c = m_rows[cell.y][cell.x];
    return c == '.' ? 1 : c == '#' ? 0 : c - '0';
  }

private:
  std::vector<std::string> m_rows;
};

using Steps = std::vector<std::tuple<int, int, int>>;

Steps AsTuples(const std::vector<CPathSearch::Step>& path)
{
  Steps steps;
  for (const CPathSearch::Step& s : path)
    steps.emplace_back(s.x, s.y, s.cost);
  return steps;
}

const std::vector<std::string> kOpen(8, std::string(8, '.'));
}

TEST(PathSearch, FindsThePathsOfTheProbes)
{
  // Costs are running sums that leave out the start cell: in the grid 1352 they go 0, 3, 3 + 5 =
  // 8, 8 + 2 = 10. Where the start is dropped, the first remaining step counts as 0. The 9 is
  // avoided since going straight costs 9 + 1 = 10 and the two diagonals 1 + 1 = 2.
  struct Case
  {
    const char* what;
    std::vector<std::string> grid;
    GridPos start, destination;
    bool keepStart, enterDestination;
    bool found;
    Steps steps;
  } cases[] = {
      {"diagonal", kOpen, {0, 0}, {3, 3}, true, true, true, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
      {"diagonal without start", kOpen, {0, 0}, {3, 3}, false, true, true, {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}}},
      {"straight beats two diagonals",
       kOpen,
       {0, 0},
       {2, 0},
       true,
       true,
       true,
       {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}},
      {"costly cell avoided by diagonals",
       {"...", ".9.", "..."},
       {0, 1},
       {2, 1},
       true,
       true,
       true,
       {{0, 1, 0}, {1, 2, 1}, {2, 1, 2}}},
      {"running sums of cell costs",
       {"1352"},
       {0, 0},
       {3, 0},
       true,
       true,
       true,
       {{0, 0, 0}, {1, 0, 3}, {2, 0, 8}, {3, 0, 10}}},
      {"start equal to destination", kOpen, {2, 2}, {2, 2}, true, true, false, {}},
      {"impassable destination to enter", {"...#"}, {0, 0}, {3, 0}, true, true, false, {}},
      {"impassable destination to stop before",
       {"...#"},
       {0, 0},
       {3, 0},
       true,
       false,
       true,
       {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}},
      {"impassable start is still reached",
       {"#.."},
       {0, 0},
       {2, 0},
       true,
       true,
       true,
       {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}},
      {"enclosed destination",
       {".....", ".###.", ".#.#.", ".###.", "....."},
       {0, 0},
       {2, 2},
       true,
       true,
       false,
       {}},
      {"around a wall (ties go the lower way)",
       {"....", ".##.", "...."},
       {0, 1},
       {3, 1},
       true,
       true,
       true,
       {{0, 1, 0}, {1, 2, 1}, {2, 2, 2}, {3, 1, 3}}},
  };
  CPathSearch search;
  for (const Case& c : cases)
  {
    DrawnGrid grid(c.grid);
    // The path begins with a junk step: a failed search must empty it, and a successful one must
    // replace it rather than append.
    std::vector<CPathSearch::Step> path{{9, 9, 9}};
    EXPECT_EQ(search.FindPath(path, grid, c.start, c.destination, c.keepStart, c.enterDestination), c.found)
        << c.what;
    EXPECT_EQ(AsTuples(path), c.steps) << c.what;
  }
}

TEST(PathSearch, SearchesRepeatOnOneObjectAndReturnTheirNodes)
{
  std::vector<std::string> rows(40, std::string(40, '.'));
  // The wall fills column 20 from row 0 to 34, which leaves rows 35 to 39 as the way round.
  for (int y = 0; y < 35; ++y)
    rows[y][20] = '#';
  DrawnGrid grid(rows);
  CPathSearch search;
  std::vector<CPathSearch::Step> first, again;
  ASSERT_TRUE(search.FindPath(first, grid, {0, 0}, {39, 0}, true, true));
  ASSERT_TRUE(search.FindPath(again, grid, {0, 0}, {39, 0}, true, true));
  EXPECT_EQ(AsTuples(first), AsTuples(again));
  // Every step goes to one of the eight neighbours and never through a wall.
  for (std::size_t i = 1; i < first.size(); ++i)
  {
    EXPECT_LE(std::abs(first[i].x - first[i - 1].x), 1);
    EXPECT_LE(std::abs(first[i].y - first[i - 1].y), 1);
    EXPECT_NE(grid.GetCellCost({first[i].x, first[i].y}), 0);
  }
  // Column 0 to 39 takes at least 39 steps, as a step moves one column at most and each open cell
  // costs 1.
  EXPECT_GE(first.back().cost, 39);
}

TEST(PathSearch, TheOpenListLivesInThePathSearchPool)
{
  const auto poolBytes = []
  {
    std::size_t used = 0;
    CHeapPool::ForEach([&used](const CHeapPool::Usage& pool) { used += pool.used; });
    return used;
  };
  const std::size_t before = poolBytes();
  {
    CPathSearch search;
    EXPECT_GE(poolBytes() - before, 2048 * sizeof(void*)); // the open list's room, reserved at once
  }
  EXPECT_EQ(poolBytes(), before);
}
