// bench-links: Scenario Data Base Platform
// On a 96 x 96 map: painting a 5 x 5 area (its cells and their neighbours
// get new tiles) and a whole-map fog update (cover everything, uncover
// around twenty stacks), each beside the same work on a flat array of cell
// words or a plain bit set, with the ratio. The game data comes from
// ZV_GLOBALS, or build/root/Globals when it is not set.
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "BenchGameData.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/NeighbourTiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The side has to stay a multiple of eight: the flat fog set packs eight cells to a byte, so a row
// of 96 cells takes 12 whole bytes, and the map is laid out in whole blocks.
constexpr int kSide = 96;
constexpr int kArea = 5;
constexpr int kStacks = 20;

// Packs the neutral terrain and plain ground identifiers into one cell word. Both the scenario and
// the flat array start from it, so the two paintings begin on equal maps.
uint32_t NeutralPlain()
{
  return MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kTerrain, LTerrainCategory::L_NE.GetId()),
                          MapCellWord::kGround, LGroundCategory::L_PLAIN.GetId());
}

// A scenario holding a 96-cell map and all its blocks, every cell neutral plain.
struct MapScenario
{
  CKelmoraScenarioMap objects{CKelmoraID::FromParts(2, 1, 16, 0)};
  // Kept beside the object map so that painting reaches the map directly, without a lookup by
  // identifier.
  CKelmoraMap* map = nullptr;

  MapScenario()
  {
    const CKelmoraID mapId = CKelmoraID::FromParts(2, 1, CKelmoraMap::kIdType, 0);
    map = new CKelmoraMap(&mapId);
    map->SetSide(kSide);
    objects.InsertObject(map);
    for (int y = 0; y < kSide; y += CKelmoraMapBlock::kHeight)
    {
      for (int x = 0; x < kSide; x += CKelmoraMapBlock::kWidth)
      {
        const CKelmoraID id = map->MakeMapBlockId({x, y});
        auto* block = new CKelmoraMapBlock(&id);
        for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
        {
          // i walks the block row by row, eight cells to a row: i = 10 sets the cell two to the
          // right and one down from the block's corner.
          block->SetWord({x + i % 8, y + i / 8}, NeutralPlain());
        }
        objects.InsertObject(block);
      }
    }
  }
};

MapPositionSet Area(int left, int top)
{
  MapPositionSet cells;
  for (int y = top; y < top + kArea; ++y)
  {
    for (int x = left; x < left + kArea; ++x)
    {
      cells.insert({x, y});
    }
  }
  return cells;
}

// The same painting on a flat array of words: set the area's terrain, then
// the neighbour masks and tiles of the area and its rim.
struct FlatMap
{
  std::vector<uint32_t> cells = std::vector<uint32_t>(kSide * kSide, NeutralPlain());

  // Works out a cell's tile from which neighbours share its low six bits. It reads the words as
  // they stand, so the terrain around the cell must already be painted.
  int Tile(int x, int y) const
  {
    const uint32_t own = cells[y * kSide + x];
    uint8_t flags[kNeighbourCount];
    for (int i = 0; i < kNeighbourCount; ++i)
    {
      const int nx = x + kNeighbourOffsets[i].x;
      const int ny = y + kNeighbourOffsets[i].y;
      // A neighbour off the map counts as equal, so the map's border makes no edge. The range
      // tests come first and keep the index inside the array.
      flags[i] =
          nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || ((cells[ny * kSide + nx] ^ own) & 0x3F) == 0;
    }
    return LookupNeighbourTile(PackNeighbourMask(flags));
  }

  void Paint(int terrain, int left, int top)
  {
    for (int y = top; y < top + kArea; ++y)
    {
      for (int x = left; x < left + kArea; ++x)
      {
        // The mask keeps only the low six bits, so whatever the word held above them is dropped
        // before the new terrain goes in.
        cells[y * kSide + x] = MapCellWord::Set(cells[y * kSide + x] & 0x3F, MapCellWord::kTerrain, terrain);
      }
    }
    // A second pass, since a tile depends on neighbours the first pass may not have reached yet.
    // The rim is one cell wide and clamped to the map: an area at 40, 40 retiles 39 to 45 both
    // ways, 49 cells.
    for (int y = std::max(0, top - 1); y < std::min(kSide, top + kArea + 1); ++y)
    {
      for (int x = std::max(0, left - 1); x < std::min(kSide, left + kArea + 1); ++x)
      {
        cells[y * kSide + x] = MapCellWord::Set(cells[y * kSide + x], MapCellWord::kTerrainTile, Tile(x, y));
      }
    }
  }
};

void PaintOurs(MapScenario& scenario, bool human)
{
  MapPositionSet touched;
  scenario.map->ChangeTerrain(human ? LTerrainCategory::L_HU : LTerrainCategory::L_DW, Area(40, 40), &touched,
                              &scenario.objects);
  benchmark::DoNotOptimize(touched.size());
}

void PaintFlat(FlatMap& flat, bool human)
{
  flat.Paint(human ? LTerrainCategory::L_HU.GetId() : LTerrainCategory::L_DW.GetId(), 40, 40);
  benchmark::DoNotOptimize(flat.cells.data());
}

// Covers the whole map and uncovers a 5 x 5 area around each stack.
void FogOurs(CKelmoraMapFog& fog)
{
  fog.SetFogArea(true, {0, 0, kSide, kSide}, nullptr);
  for (int i = 0; i < kStacks; ++i)
  {
    // The remainder is below 91, so the square always fits on the map. Stack 3 gives x = 111 % 91
    // = 20 and y = 159 % 91 = 68, uncovering columns 20 to 24 and rows 68 to 72; the right and
    // bottom edges are exclusive.
    const int x = (i * 37) % (kSide - kArea);
    const int y = (i * 53) % (kSide - kArea);
    fog.SetFogArea(false, {x, y, x + kArea, y + kArea}, nullptr);
  }
  benchmark::DoNotOptimize(fog.GetBits().data());
}

// A set bit means fogged. The squares come from the same formula as in FogOurs, so both versions
// uncover the same cells.
void FogFlat(std::vector<uint8_t>& bits)
{
  std::memset(bits.data(), 0xFF, bits.size());
  for (int i = 0; i < kStacks; ++i)
  {
    const int left = (i * 37) % (kSide - kArea);
    const int top = (i * 53) % (kSide - kArea);
    for (int y = top; y < top + kArea; ++y)
    {
      for (int x = left; x < left + kArea; ++x)
      {
        // Cell (20, 68) is bit 4 of byte 68 * 12 + 2 = 818. Clearing a bit twice is harmless where
        // squares overlap.
        bits[y * (kSide / 8) + x / 8] &= static_cast<uint8_t>(~(1u << (x % 8)));
      }
    }
  }
  benchmark::DoNotOptimize(bits.data());
}

void BM_PaintArea(benchmark::State& state)
{
  MapScenario scenario;
  bool human = true;
  for (auto _ : state)
  {
    PaintOurs(scenario, human);
    // Switching terrain each pass makes every painting change the area; repeating one terrain
    // would repaint cells that already hold it.
    human = !human;
  }
}
BENCHMARK(BM_PaintArea)->Unit(benchmark::kMicrosecond);

void BM_PaintAreaFlat(benchmark::State& state)
{
  FlatMap flat;
  bool human = true;
  for (auto _ : state)
  {
    PaintFlat(flat, human);
    human = !human;
  }
}
BENCHMARK(BM_PaintAreaFlat)->Unit(benchmark::kMicrosecond);

void BM_FogUpdate(benchmark::State& state)
{
  const CKelmoraID id = CKelmoraID::FromParts(2, 1, CKelmoraMapFog::kIdType, 1);
  CKelmoraMapFog fog(&id);
  fog.SetSide(kSide);
  for (auto _ : state)
  {
    // Needs no alternation: each update starts by covering the whole map, which wipes out what the
    // previous pass uncovered.
    FogOurs(fog);
  }
}
BENCHMARK(BM_FogUpdate)->Unit(benchmark::kMicrosecond);

void BM_FogUpdateBitSet(benchmark::State& state)
{
  std::vector<uint8_t> bits(kSide * kSide / 8);
  for (auto _ : state)
  {
    FogFlat(bits);
  }
}
BENCHMARK(BM_FogUpdateBitSet)->Unit(benchmark::kMicrosecond);

// The best of many runs of one piece of work, in microseconds.
template <class F> double BestTime(F work)
{
  double best = 1e30;
  for (int i = 0; i < 200; ++i)
  {
    const auto start = std::chrono::steady_clock::now();
    // The flag alternates, starting with true, so that paintings switch terrain from run to run;
    // the fog updates ignore it. Taking the minimum leaves out runs slowed by other activity on
    // the machine.
    work(i % 2 == 0);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  MapScenario scenario;
  FlatMap flat;
  const double paint = BestTime([&](bool human) { PaintOurs(scenario, human); });
  const double paintFlat = BestTime([&](bool human) { PaintFlat(flat, human); });
  // A ratio above 1 means the game's map takes longer than the flat array.
  std::printf("painting a 5x5 area on a 96x96 map: ours %.2f us, flat array %.2f us, ratio %.1f\n", paint,
              paintFlat, paint / paintFlat);

  const CKelmoraID id = CKelmoraID::FromParts(2, 1, CKelmoraMapFog::kIdType, 1);
  CKelmoraMapFog fog(&id);
  fog.SetSide(kSide);
  std::vector<uint8_t> bits(kSide * kSide / 8);
  const double update = BestTime([&](bool) { FogOurs(fog); });
  const double updateFlat = BestTime([&](bool) { FogFlat(bits); });
  std::printf("whole-map fog update on a 96x96 map: ours %.2f us, bit set %.2f us, ratio %.1f\n", update,
              updateFlat, update / updateFlat);

  // The comparisons above have already run and printed by now, so benchmark flags such as a filter
  // affect only the registered benchmarks, which build their own maps.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
