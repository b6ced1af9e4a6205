// bench-links: Base Platform
// Path searches on a 96x96 grid with scattered walls and a few long ones.
#include "Base/CPathSearch.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
constexpr int kSize = 96;

class ObstacleGrid : public IPathFinder
{
public:
  ObstacleGrid() : m_cost(kSize * kSize, 1)
  {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> roll(0, 99);
    for (int& cost : m_cost)
    {
      const int r = roll(random);
      cost = r < 18 ? 0 : r < 30 ? 3 : 1; // walls, rough ground, open ground
    }
    for (int y = 10; y < 86; ++y) // two long walls with gaps at the ends
    {
      m_cost[y * kSize + 32] = 0;
      m_cost[(95 - y) * kSize + 64] = 0;
    }
  }
  int GetCellCost(const GridPos& cell) override
  {
    if (cell.x < 0 || cell.y < 0 || cell.x >= kSize || cell.y >= kSize)
      return 0;
    return m_cost[cell.y * kSize + cell.x];
  }

private:
  std::vector<int> m_cost;
};

void SearchesOn96x96(benchmark::State& state)
{
  ObstacleGrid grid;
  CPathSearch search;
  std::mt19937 random(99);
  std::uniform_int_distribution<int> coord(0, kSize - 1);
  std::vector<CPathSearch::Step> path;
  std::int64_t searches = 0, found = 0;
  for (auto _ : state)
  {
    const GridPos start{coord(random), coord(random)};
    const GridPos destination{coord(random), coord(random)};
    found += search.FindPath(path, grid, start, destination, true, false) ? 1 : 0;
    ++searches;
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["searches/s"] =
      benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(searches ? searches : 1);
}
}

BENCHMARK(SearchesOn96x96)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
