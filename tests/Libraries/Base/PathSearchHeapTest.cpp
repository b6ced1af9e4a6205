// Counts the blocks that the general heap hands out while path searches run:
// the searches take their nodes, sets and open list from the path-search
// pool. This program's operator new is replaced to count; it counts only on
// the thread that asked for it.
#include "Base/CPathSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace
{
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

void* CountedAlloc(std::size_t size)
{
  if (t_counting)
    ++t_allocations;
  if (void* block = std::malloc(size ? size : 1))
    return block;
  throw std::bad_alloc();
}
}

void* operator new(std::size_t size)
{
  return CountedAlloc(size);
}
void* operator new[](std::size_t size)
{
  return CountedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
  if (t_counting)
    ++t_allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept
{
  std::free(block);
}
void operator delete[](void* block) noexcept
{
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
  std::free(block);
}

namespace
{
// Walls on every fourth column with one gap each, alternately at the top and
// the bottom, and rough ground here and there: searches wind through the
// whole map.
class Maze : public IPathFinder
{
public:
  explicit Maze(int size) : m_size(size) {}
  int GetCellCost(const GridPos& cell) override
  {
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_size || cell.y >= m_size)
      return 0;
    if (cell.x % 4 == 3)
    {
      const bool gapAtTop = (cell.x / 4) % 2 == 0;
      return cell.y == (gapAtTop ? 0 : m_size - 1) ? 1 : 0;
    }
    return (cell.x * 7 + cell.y * 3) % 11 == 0 ? 3 : 1;
  }

private:
  int m_size;
};

struct HeapProbe
{
  int size;
  GridPos start, destination;
  bool found;
};
}

TEST(PathSearchHeap, SearchesTakeNothingFromTheGeneralHeap)
{
  const HeapProbe probes[] = {
      {48, {0, 0}, {46, 47}, true},    {96, {0, 95}, {94, 0}, true},
      {192, {0, 0}, {190, 191}, true}, {96, {0, 0}, {3, 50}, false}, // a wall cell to enter: refused at once
      {64, {0, 0}, {63, 63}, true},
  };
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  path.reserve(192 * 192);
  // The first round lets the pool and the sets grow to what these searches
  // need; the pool keeps its pages, so the second round must take nothing.
  for (int round = 0; round < 2; ++round)
  {
    for (const HeapProbe& p : probes)
    {
      Maze maze(p.size);
      t_allocations = 0;
      t_counting = round == 1;
      const bool found = search.FindPath(path, maze, p.start, p.destination, true, true);
      t_counting = false;
      EXPECT_EQ(found, p.found) << p.size;
      EXPECT_EQ(t_allocations, 0) << "search on " << p.size << "x" << p.size << ", round " << round;
      if (found)
      {
        EXPECT_EQ(path.front().x, p.start.x);
        EXPECT_EQ(path.back().y, p.destination.y);
      }
    }
  }
}
