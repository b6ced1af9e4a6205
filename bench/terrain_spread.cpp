// bench-links: Server
// Terrain spreads on a 96 x 96 map of plain and forest with a lake,
// mountains and forty crystals: a rod's few cells and a long spread of 400
// cells from each of twenty centres, beside a plain breadth-first search
// over a grid of enterable cells, found once beforehand, that takes the same
// number of cells. The game data comes from ZV_GLOBALS, or
// build/root/Globals when it is not set.
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchScenarioMap.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"
#include "Server/Rules/CTerrainSpread.h"
#include "Server/Rules/TerrainSpread.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace
{
// Builds one repeatable scenario, then times the game's terrain spread against a plain search from
// the same centres, for a short and a long cell count. The search reads grids filled before timing
// starts, so its figure leaves out the cost of asking the game's rules about cells. Grids and
// centres are paired by index, so the centres must stay unchanged once the grids exist. After the
// printed ratios the registered benchmark runs on the same scenario through a global pointer,
// which main sets first.
constexpr int kSide = 96;
constexpr int kScenario = 1;
constexpr int kCentres = 20;
constexpr int kShort = 3;
constexpr int kLong = 400;

const LGroundCategory& GroundAt(int x, int y, std::mt19937& random)
{
  // Squared distance from (70, 30): (79, 30) gives 81 and is water, (80, 30) gives 100 and is not.
  // Lake cells return before the roll, so they use up no random number.
  const int lake = (x - 70) * (x - 70) + (y - 30) * (y - 30);
  if (lake < 100)
  {
    return LGroundCategory::L_WATER;
  }
  const int roll = static_cast<int>(random() % 100);
  // Rolls 0 to 19 give forest, 20 to 25 mountain and the other 74 plain.
  return roll < 20   ? LGroundCategory::L_FOREST
         : roll < 26 ? LGroundCategory::L_MOUNTAIN
                     : LGroundCategory::L_PLAIN;
}

// A scenario with its root, the map, the plan and forty crystals.
struct SpreadScenario
{
  CKelmoraScenarioMap objects{CKelmoraID::FromParts(2, kScenario, CKelmoraScenario::kIdType, 0)};
  std::vector<MapPosition> centres;

  SpreadScenario()
  {
    // The fixed seed repeats the layout on each run. Ground, crystals and centres draw from this
    // one generator in turn, so an extra draw shifts everything after it.
    std::mt19937 random(7);
    const SBenchMap made = BuildBenchScenario(
        objects, kSide, [&](int x, int y) -> const LGroundCategory& { return GroundAt(x, y, random); });
    CKelmoraPlan* plan = made.plan;
    std::uniform_int_distribution<int> coord(0, kSide - 1);
    for (int i = 0; i < 40; ++i)
    {
      const CKelmoraID crystalId = CKelmoraID::FromParts(2, kScenario, CKelCrystal::kIdType, i + 1);
      auto* crystal = new CKelCrystal(&crystalId);
      crystal->Setup(LResourceType::L_GOLD, {coord(random), coord(random)});
      objects.InsertObject(crystal);
      plan->AddElement(crystal);
    }
    for (int i = 0; i < kCentres; ++i)
    {
      // Nothing checks the ground or earlier draws, so a centre may lie in the lake or repeat.
      const MapPosition centre{coord(random), coord(random)};
      centres.push_back(centre);
    }
  }
};

// Which cells the spread from the centre may enter, asked once per cell.
std::vector<char> EnterableGrid(const SpreadScenario& scenario, const MapPosition& centre)
{
  // The terrain category must match the one in SpreadAll, or the two sides would be compared under
  // different rules.
  const CTerrainSpread spread(&scenario.objects, centre, LTerrainCategory::L_HU);
  std::vector<char> enterable(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
  {
    for (int x = 0; x < kSide; ++x)
    {
      enterable[y * kSide + x] = spread.CanSpreadInto({x, y}) ? 1 : 0;
    }
  }
  return enterable;
}

// A textbook breadth-first search over the grid, taking count cells.
int BreadthFirst(const std::vector<char>& enterable, const MapPosition& centre, int count)
{
  static constexpr int kDx[4] = {0, 0, 1, -1};
  static constexpr int kDy[4] = {1, -1, 0, 0};
  std::vector<char> seen(kSide * kSide, 0);
  std::vector<int> queue;
  queue.reserve(kSide * kSide);
  queue.push_back(centre.y * kSide + centre.x);
  // The centre is queued without being counted or looked up in the grid.
  seen[queue.back()] = 1;
  int taken = 0;
  for (std::size_t head = 0; head < queue.size() && taken < count; ++head)
  {
    const int cell = queue[head];
    for (int i = 0; i < 4; ++i)
    {
      const int x = cell % kSide + kDx[i];
      const int y = cell / kSide + kDy[i];
      const int next = y * kSide + x;
      // The bounds come before seen[next] because next can be out of range: cell 0 moved left
      // gives x = -1 and next = -1. Testing taken here too stops partway through the neighbours,
      // so a count of 3 never yields 4.
      if (taken < count && x >= 0 && y >= 0 && x < kSide && y < kSide && seen[next] == 0)
      {
        // Blocked cells are marked too, so each is looked up once.
        seen[next] = 1;
        if (enterable[next] != 0)
        {
          queue.push_back(next);
          ++taken;
        }
      }
    }
  }
  return taken;
}

int SpreadAll(const SpreadScenario& scenario, int count)
{
  std::vector<MapPosition> cells;
  int total = 0;
  for (const MapPosition& centre : scenario.centres)
  {
    ComputeTerrainSpread(&cells, &scenario.objects, centre, count, LTerrainCategory::L_HU);
    total += static_cast<int>(cells.size());
  }
  return total;
}

int BreadthFirstAll(const SpreadScenario& scenario, const std::vector<std::vector<char>>& grids, int count)
{
  int total = 0;
  for (std::size_t i = 0; i < scenario.centres.size(); ++i)
  {
    total += BreadthFirst(grids[i], scenario.centres[i], count);
  }
  return total;
}

// Points at a local of main, which outlives the benchmark run.
SpreadScenario* g_scenario = nullptr;

void BM_TerrainSpread(benchmark::State& state)
{
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(SpreadAll(*g_scenario, static_cast<int>(state.range(0))));
  }
}
BENCHMARK(BM_TerrainSpread)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  SpreadScenario scenario;
  g_scenario = &scenario;
  std::vector<std::vector<char>> grids;
  for (const MapPosition& centre : scenario.centres)
  {
    grids.push_back(EnterableGrid(scenario, centre));
  }
  for (const int count : {kShort, kLong})
  {
    // Each timed pass overwrites these, so the printed totals are for one pass over the centres,
    // not the sum of the repeats.
    int oursCells = 0;
    int plainCells = 0;
    const double ours = bench::BestMicros([&] { oursCells = SpreadAll(scenario, count); });
    const double plain = bench::BestMicros([&] { plainCells = BreadthFirstAll(scenario, grids, count); });
    std::printf("%d spreads of up to %d cells on a 96x96 map: %d cells (breadth-first %d)\n", kCentres, count,
                oursCells, plainCells);
    bench::PrintRatio("terrain spreads", "breadth-first search over a grid of enterable cells", ours, plain);
  }
  return bench::RunBenchmarks(argc, argv);
}
