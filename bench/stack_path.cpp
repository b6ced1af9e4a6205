// bench-links: Scenario Data Base Platform
// Path searches of a real stack across a 96 x 96 map with forests, lakes, a
// mountain ridge with passes and roads: each search builds a fresh path
// finder (its cost cache starts empty, as for every move of the game), beside
// a plain Dijkstra over the same cost grid, computed once beforehand, for the
// same pairs of cells. The game data comes from ZV_GLOBALS, or
// build/root/Globals when it is not set.
#include "Base/CPathSearch.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchScenarioMap.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace
{
constexpr int kSide = 96;
constexpr int kPairs = 200;
constexpr int kScenario = 1;

const LGroundCategory& GroundAt(int x, int y, std::mt19937& random)
{
  if (x == 48 && y % 24 != 12)
  {
    return LGroundCategory::L_MOUNTAIN; // a ridge with four passes
  }
  const int lake = (x - 70) * (x - 70) + (y - 30) * (y - 30);
  if (lake < 100 || (x > 10 && x < 30 && y > 60 && y < 75))
  {
    return LGroundCategory::L_WATER;
  }
  const int roll = static_cast<int>(random() % 100);
  return roll < 20   ? LGroundCategory::L_FOREST
         : roll < 24 ? LGroundCategory::L_MOUNTAIN
                     : LGroundCategory::L_PLAIN;
}

// A scenario with its root, a 96-cell map of mixed ground, the plan with two
// roads, and one stack led by the first stack leader of the game data.
struct StackScenario
{
  CKelmoraScenarioMap objects{CKelmoraID::FromParts(2, kScenario, CKelmoraScenario::kIdType, 0)};
  CKelmoraID stackId = CKelmoraID::FromParts(2, kScenario, CKelStack::kIdType, 1);

  StackScenario()
  {
    std::mt19937 random(7);
    const SBenchMap made = BuildBenchScenario(
        objects, kSide, [&](int x, int y) -> const LGroundCategory& { return GroundAt(x, y, random); });
    CKelmoraMap* map = made.map;
    for (int i = 2; i < kSide - 2; ++i)
    {
      AddRoad({i, 12}, map);
      AddRoad({20, i}, map);
    }
    AddStack();
  }

  void AddRoad(MapPosition cell, CKelmoraMap* map)
  {
    const CKelmoraID id = CKelmoraID::FromMapPosition(kScenario, CKelRoad::kIdType, cell.x, cell.y);
    auto* road = new CKelRoad(&id);
    objects.InsertObject(road);
    GetKelmoraPlan(&objects)->AddElement(road);
    // Roads run over plain ground.
    map->FindBlock(cell, &objects)->SetWord(cell, BenchCell(LGroundCategory::L_PLAIN));
  }

  void AddStack()
  {
    CKelmoraID leaderType;
    for (const auto& entry : *CGlobalData::Get()->GetUnitTypes())
    {
      if (CastToStackLeader(dynamic_cast<IUsUnit*>(entry.second)) != nullptr)
      {
        leaderType = entry.first;
        break;
      }
    }
    const CKelmoraID unitId = CKelmoraID::FromParts(2, kScenario, CKelUnit::kIdType, 1);
    auto* leader = new CKelUnit(&unitId);
    leader->Create(&objects, leaderType, CTurnNumber(0));
    objects.InsertObject(leader);
    auto* stack = new CKelStack(&stackId);
    objects.InsertObject(stack);
    if (!stack->Create(&objects, unitId, nullptr, {1, 1}))
    {
      std::fprintf(stderr, "the stack could not be made\n");
      std::exit(1);
    }
    GetKelmoraPlan(&objects)->AddElement(stack);
  }
};

struct Pair
{
  GridPos start, destination;
};

// Pairs of enterable cells, the same for both searches.
std::vector<Pair> MakePairs(StackScenario& scenario)
{
  CKelPathFinder finder(&scenario.objects, scenario.stackId, nullptr, nullptr);
  std::mt19937 random(99);
  std::uniform_int_distribution<int> coord(0, kSide - 1);
  std::vector<Pair> pairs;
  while (pairs.size() < kPairs)
  {
    const Pair pair{{coord(random), coord(random)}, {coord(random), coord(random)}};
    if (!(pair.start == pair.destination) && finder.GetCellCost(pair.start) != 0 &&
        finder.GetCellCost(pair.destination) != 0)
    {
      pairs.push_back(pair);
    }
  }
  return pairs;
}

// The stack's costs of every cell, found once, as a plain grid.
std::vector<int> CostGrid(StackScenario& scenario)
{
  CKelPathFinder finder(&scenario.objects, scenario.stackId, nullptr, nullptr);
  std::vector<int> costs(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
  {
    for (int x = 0; x < kSide; ++x)
    {
      costs[y * kSide + x] = finder.GetCellCost({x, y});
    }
  }
  return costs;
}

// Dijkstra's algorithm over the grid with the same steps as the path search
// (eight neighbours, diagonals a little dearer), stopping at the start.
bool Dijkstra(const std::vector<int>& costs, const Pair& pair, std::vector<float>& distance)
{
  using Entry = std::pair<float, int>;
  static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
  static constexpr int kDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  static constexpr float kExtra[8] = {0, 0.4142f, 0, 0.4142f, 0, 0.4142f, 0, 0.4142f};
  distance.assign(kSide * kSide, std::numeric_limits<float>::infinity());
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int from = pair.destination.y * kSide + pair.destination.x;
  const int to = pair.start.y * kSide + pair.start.x;
  distance[from] = 0;
  open.push({0.0f, from});
  while (!open.empty())
  {
    const auto [d, cell] = open.top();
    open.pop();
    if (d > distance[cell])
    {
      continue;
    }
    if (cell == to)
    {
      return true;
    }
    for (int i = 0; i < 8; ++i)
    {
      const int x = cell % kSide + kDx[i];
      const int y = cell / kSide + kDy[i];
      if (x < 0 || y < 0 || x >= kSide || y >= kSide || costs[y * kSide + x] == 0)
      {
        continue;
      }
      const int next = y * kSide + x;
      const float g = d + static_cast<float>(costs[next]) + kExtra[i];
      if (g < distance[next])
      {
        distance[next] = g;
        open.push({g, next});
      }
    }
  }
  return false;
}

int RunOurs(StackScenario& scenario, const std::vector<Pair>& pairs)
{
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  int found = 0;
  for (const Pair& pair : pairs)
  {
    CKelPathFinder finder(&scenario.objects, scenario.stackId, nullptr, nullptr);
    found += search.FindPath(path, finder, pair.start, pair.destination, true, true) ? 1 : 0;
  }
  return found;
}

int RunDijkstra(const std::vector<int>& costs, const std::vector<Pair>& pairs)
{
  std::vector<float> distance;
  int found = 0;
  for (const Pair& pair : pairs)
  {
    found += Dijkstra(costs, pair, distance) ? 1 : 0;
  }
  return found;
}

StackScenario* g_scenario = nullptr;

void BM_StackPathSearch(benchmark::State& state)
{
  const std::vector<Pair> pairs = MakePairs(*g_scenario);
  std::size_t next = 0;
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  for (auto _ : state)
  {
    const Pair& pair = pairs[next++ % pairs.size()];
    CKelPathFinder finder(&g_scenario->objects, g_scenario->stackId, nullptr, nullptr);
    benchmark::DoNotOptimize(search.FindPath(path, finder, pair.start, pair.destination, true, true));
  }
}
BENCHMARK(BM_StackPathSearch)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  StackScenario scenario;
  g_scenario = &scenario;
  const std::vector<Pair> pairs = MakePairs(scenario);
  const std::vector<int> costs = CostGrid(scenario);
  int oursFound = 0;
  int plainFound = 0;
  const double ours = bench::BestMicros([&] { oursFound = RunOurs(scenario, pairs); }, 5);
  const double plain = bench::BestMicros([&] { plainFound = RunDijkstra(costs, pairs); }, 5);
  std::printf("%d stack path searches on a 96x96 map (%d found, Dijkstra %d)\n", kPairs, oursFound,
              plainFound);
  bench::PrintRatio("stack paths with their movement costs", "plain Dijkstra over the cost grid", ours,
                    plain);
  return bench::RunBenchmarks(argc, argv);
}
