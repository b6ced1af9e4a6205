// bench-links: Base Platform
// Path searches on a 96x96 grid with scattered walls and a few long ones,
// beside a textbook A* and a textbook Dijkstra with the same step costs (and,
// for A*, the same estimate) over the same pairs of cells.
#include "Base/CPathSearch.h"
#include "Base/FastSqrt.h"
#include "BenchCompare.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace
{
constexpr int kSize = 96;
constexpr int kPairs = 400;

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

struct Pair
{
  GridPos start, destination;
};

std::vector<Pair> MakePairs()
{
  std::mt19937 random(99);
  std::uniform_int_distribution<int> coord(0, kSize - 1);
  std::vector<Pair> pairs;
  while (pairs.size() < kPairs)
  {
    const Pair pair{{coord(random), coord(random)}, {coord(random), coord(random)}};
    if (!(pair.start == pair.destination))
      pairs.push_back(pair);
  }
  return pairs;
}

// The textbook search: arrays over the grid, a binary heap of (f, cell) with
// stale entries skipped, from the destination towards the start as ours
// runs. With estimate false it is Dijkstra's algorithm.
class TextbookSearch
{
public:
  explicit TextbookSearch(bool estimate) : m_estimate(estimate) {}

  bool Find(IPathFinder& grid, const GridPos& start, const GridPos& destination)
  {
    m_g.assign(kSize * kSize, std::numeric_limits<float>::infinity());
    m_closed.assign(kSize * kSize, 0);
    Queue open;
    const int from = destination.y * kSize + destination.x;
    const int to = start.y * kSize + start.x;
    m_g[from] = 0;
    open.push({Estimate(destination, start), from});
    static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int kDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr float kExtra[8] = {0, 0.4142f, 0, 0.4142f, 0, 0.4142f, 0, 0.4142f};
    while (!open.empty())
    {
      const int cell = open.top().second;
      open.pop();
      if (m_closed[cell])
        continue;
      if (cell == to)
        return true;
      m_closed[cell] = 1;
      const GridPos at{cell % kSize, cell / kSize};
      for (int i = 0; i < 8; ++i)
      {
        const GridPos next{at.x + kDx[i], at.y + kDy[i]};
        const int cost = grid.GetCellCost(next);
        const bool isTarget = next == start;
        if (cost == 0 && !isTarget)
          continue;
        const int index = next.y * kSize + next.x;
        const float g = m_g[cell] + static_cast<float>(cost) + kExtra[i];
        if (m_closed[index] || !(g < m_g[index]))
          continue;
        m_g[index] = g;
        open.push({g + Estimate(next, start), index});
      }
    }
    return false;
  }

private:
  using Entry = std::pair<float, int>;
  using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

  float Estimate(const GridPos& a, const GridPos& b) const
  {
    if (!m_estimate)
      return 0;
    const int dx = a.x - b.x, dy = a.y - b.y;
    return FastSqrt(static_cast<float>(dx * dx + dy * dy));
  }

  bool m_estimate;
  std::vector<float> m_g;
  std::vector<char> m_closed;
};

int RunOurs(CPathSearch& search, ObstacleGrid& grid, const std::vector<Pair>& pairs)
{
  std::vector<CPathSearch::Step> path;
  int found = 0;
  for (const Pair& p : pairs)
    found += search.FindPath(path, grid, p.start, p.destination, true, true) ? 1 : 0;
  return found;
}

int RunTextbook(TextbookSearch& search, ObstacleGrid& grid, const std::vector<Pair>& pairs)
{
  int found = 0;
  for (const Pair& p : pairs)
    found += grid.GetCellCost(p.destination) != 0 && search.Find(grid, p.start, p.destination) ? 1 : 0;
  return found;
}

// An open map of size x size cells whose cell (1, 1) is walled in: a search
// towards it visits every other cell before it gives up.
class WalledCorner : public IPathFinder
{
public:
  explicit WalledCorner(int size) : m_size(size) {}
  int GetCellCost(const GridPos& cell) override
  {
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_size || cell.y >= m_size)
      return 0;
    const bool wall = cell.x <= 2 && cell.y <= 2 && !(cell.x == 1 && cell.y == 1);
    return wall ? 0 : 1 + (cell.x + cell.y) % 3;
  }

private:
  int m_size;
};

// The time per cell of a search that visits the whole map, on maps of 48 to
// 192 cells a side: a cost linear in the cells keeps this level.
void PrintCostPerCell()
{
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  for (int size : {48, 96, 192})
  {
    WalledCorner map(size);
    const GridPos start{1, 1}, destination{size - 1, size - 1};
    const double took =
        bench::BestMicros([&] { search.FindPath(path, map, start, destination, true, true); }, 5);
    std::printf("exhaustive search on %dx%d: %.0f us, %.1f ns per cell\n", size, size, took,
                took * 1000.0 / (double(size) * size));
  }
}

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

int main(int argc, char** argv)
{
  ObstacleGrid grid;
  const std::vector<Pair> pairs = MakePairs();
  CPathSearch ours;
  TextbookSearch astar(true), dijkstra(false);
  const int found = RunOurs(ours, grid, pairs);
  if (found != RunTextbook(astar, grid, pairs) || found != RunTextbook(dijkstra, grid, pairs))
  {
    std::fprintf(stderr, "the searches disagree on which paths exist\n");
    return 1;
  }
  std::printf("%d searches on %dx%d, %d found\n", kPairs, kSize, kSize, found);
  const double oursTime = bench::BestMicros([&] { benchmark::DoNotOptimize(RunOurs(ours, grid, pairs)); }, 7);
  const double astarTime =
      bench::BestMicros([&] { benchmark::DoNotOptimize(RunTextbook(astar, grid, pairs)); }, 7);
  const double dijkstraTime =
      bench::BestMicros([&] { benchmark::DoNotOptimize(RunTextbook(dijkstra, grid, pairs)); }, 7);
  bench::PrintRatio("path searches", "textbook A*", oursTime, astarTime);
  bench::PrintRatio("path searches", "textbook Dijkstra", oursTime, dijkstraTime);
  PrintCostPerCell();
  return bench::RunBenchmarks(argc, argv);
}
