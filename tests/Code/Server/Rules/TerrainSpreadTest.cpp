#include "ClassicSpreadHeap.h"
#include "MapObjectsFixture.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Server/Rules/CTerrainSpread.h"
#include "Server/Rules/TerrainSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
using Cells = std::vector<MapPosition>;
using zvtest::SetCell;

// Player 1 spreads undead land from its rod in open neutral plain.
constexpr MapPosition kCentre{40, 12};
const LTerrainCategory& kUndead = LTerrainCategory::L_UN;

MapPosition At(int dx, int dy)
{
  return {kCentre.x + dx, kCentre.y + dy};
}

std::set<CKelmoraID> IdsOf(const ChangedIds& ids)
{
  return {ids.begin(), ids.end()};
}

int StepsFromCentre(const MapPosition& cell)
{
  return std::abs(cell.x - kCentre.x) + std::abs(cell.y - kCentre.y);
}

std::string Text(const Cells& cells)
{
  std::string text;
  for (const MapPosition& cell : cells)
  {
    // Appended piece by piece: g++ 12 at -O3 takes "(" + std::string for an
    // overlapping copy.
    text += '(';
    text += std::to_string(cell.x - kCentre.x);
    text += ',';
    text += std::to_string(cell.y - kCentre.y);
    text += ')';
  }
  return text;
}

class TerrainSpread : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_rod = zvtest::AddRodAt(*m_map, 1, kCentre);
  }

  Cells Spread(int count) const
  {
    Cells cells = {{-1, -1}};
    EXPECT_TRUE(ComputeTerrainSpread(&cells, m_map.get(), kCentre, count, kUndead));
    return cells;
  }

  // Water around the centre but for the one exit to its right, (1, 0).
  void WallInCentre()
  {
    for (int dy = -1; dy <= 1; ++dy)
    {
      for (int dx = -1; dx <= 1; ++dx)
      {
        if ((dx != 0 || dy != 0) && !(dx == 1 && dy == 0))
        {
          SetCell(*m_map, At(dx, dy), LTerrainCategory::L_NE, LGroundCategory::L_WATER);
        }
      }
    }
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_rod;
};

TEST_F(TerrainSpread, ConvertsTheNearestCellsFirstInTheQueuesOrder)
{
  EXPECT_EQ(Text(Spread(1)), "(0,1)");
  EXPECT_EQ(Text(Spread(5)), "(0,1)(1,0)(-1,0)(0,-1)(1,1)");
  // The 40 cells within four steps, nearest first, each once.
  const Cells cells = Spread(40);
  ASSERT_EQ(cells.size(), 40u);
  EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(),
                             [](const MapPosition& a, const MapPosition& b)
                             { return StepsFromCentre(a) < StepsFromCentre(b); }));
  EXPECT_EQ(StepsFromCentre(cells.back()), 4);
  EXPECT_EQ(MapPositionSet(cells.begin(), cells.end()).size(), cells.size());
}

TEST_F(TerrainSpread, CrossesItsOwnLandWithoutCountingIt)
{
  for (const MapPosition& cell : {At(0, 1), At(1, 0), At(-1, 0), At(0, -1)})
  {
    SetCell(*m_map, cell, kUndead, LGroundCategory::L_FOREST);
  }
  const Cells cells = Spread(1);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(StepsFromCentre(cells[0]), 2) << Text(cells);
  EXPECT_EQ(Spread(8).size(), 8u);
  // Land of another race is converted like neutral land.
  SetCell(*m_map, At(0, 1), LTerrainCategory::L_HU, LGroundCategory::L_PLAIN);
  EXPECT_EQ(Text(Spread(1)), "(0,1)");
}

// A count of 0 or less converts nothing. It used to be tested only after a
// cell was added, so it was never reached and the spread converted every
// cell it could reach (a village taken with T_CAPTURE below 100 spreads over
// T_CITY x 0 cells).
TEST_F(TerrainSpread, ACountOfZeroOrLessConvertsNothing)
{
  EXPECT_GT(Spread(std::numeric_limits<int>::max()).size(), 40u);
  EXPECT_TRUE(Spread(0).empty());
  EXPECT_TRUE(Spread(-3).empty());
  EXPECT_EQ(Spread(1).size(), 1u);
}

// Each case puts something on the one exit of a walled-in rod: the spread
// either goes out through it or converts nothing at all.
TEST_F(TerrainSpread, BlockersStopTheSpreadAndAreNeverConverted)
{
  using Setup = std::function<void(CKelmoraScenarioMap&)>;
  const MapPosition exit = At(1, 0);
  const struct
  {
    const char* name;
    Setup setup;
    bool passes;
  } cases[] = {
      {"open exit", [](CKelmoraScenarioMap&) {}, true},
      {"water",
       [&](CKelmoraScenarioMap& map)
       { SetCell(map, exit, LTerrainCategory::L_NE, LGroundCategory::L_WATER); },
       false},
      {"mountain",
       [&](CKelmoraScenarioMap& map)
       { SetCell(map, exit, LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN); },
       false},
      {"forest",
       [&](CKelmoraScenarioMap& map)
       { SetCell(map, exit, LTerrainCategory::L_HE, LGroundCategory::L_FOREST); },
       true},
      {"a rival's rod", [&](CKelmoraScenarioMap& map) { zvtest::AddRodAt(map, 2, exit); }, false},
      {"another rod of the player", [&](CKelmoraScenarioMap& map) { zvtest::AddRodAt(map, 1, exit); }, false},
      {"a crystal",
       [&](CKelmoraScenarioMap& map) { zvtest::AddCrystalAt(map, 1, LResourceType::L_GOLD, exit); }, false},
      {"a crystal nearby that a rival's rod guards",
       [&](CKelmoraScenarioMap& map)
       {
         zvtest::AddCrystalAt(map, 1, LResourceType::L_GOLD, At(2, -1));
         zvtest::AddRodAt(map, 2, At(3, -2));
       },
       false},
      {"an unguarded crystal nearby",
       [&](CKelmoraScenarioMap& map) { zvtest::AddCrystalAt(map, 1, LResourceType::L_GOLD, At(2, -1)); },
       true},
      {"a crystal nearby that the spreading rod guards",
       [&](CKelmoraScenarioMap& map) { zvtest::AddCrystalAt(map, 1, LResourceType::L_GOLD, At(1, -1)); },
       true},
      {"a village", [&](CKelmoraScenarioMap& map) { zvtest::AddVillageAt(map, 7, 1, exit); }, false},
      {"a mountain landmark", [&](CKelmoraScenarioMap& map) { zvtest::AddLandmarkAt(map, 1, true, exit); },
       false},
      {"another landmark", [&](CKelmoraScenarioMap& map) { zvtest::AddLandmarkAt(map, 1, false, exit); },
       true},
  };
  for (const auto& c : cases)
  {
    SetUp();
    WallInCentre();
    c.setup(*m_map);
    const Cells cells = Spread(30);
    if (c.passes)
    {
      ASSERT_EQ(cells.size(), 30u) << c.name;
      EXPECT_EQ(cells[0], exit) << c.name;
    }
    else
    {
      EXPECT_TRUE(cells.empty()) << c.name << ": " << Text(cells);
    }
  }
}

TEST_F(TerrainSpread, ACityIsTheSpreaderOfItsOwnFootprint)
{
  // A village of player 1 around (30, 36): its own cells are converted, a
  // rod beside it stops it.
  const CKelmoraID village = zvtest::AddVillageAt(*m_map, 7, 1, {28, 34});
  zvtest::AddRodAt(*m_map, 2, {32, 36});
  Cells changed;
  ChangedIds blocks;
  SpreadTerrainAroundFortification(m_map.get(), kUndead, village, 200, &changed, &blocks);
  ASSERT_EQ(changed.size(), 200u);
  EXPECT_EQ(changed[0], (MapPosition{30, 37}));
  const MapPositionSet set(changed.begin(), changed.end());
  EXPECT_EQ(set.count({28, 34}), 1u);
  EXPECT_EQ(set.count({32, 36}), 0u);
}

TEST_F(TerrainSpread, SpreadingPaintsTheCellsAndReportsThemAndTheirBlocks)
{
  const CKelmoraMap* terrainMap = GetKelmoraMap(m_map.get());
  const Cells expected = Spread(6);
  Cells changed = {At(-9, -9)};
  ChangedIds blocks;
  SpreadTerrainAroundRod(m_map.get(), kUndead, m_rod, 6, &changed, &blocks);
  ASSERT_EQ(changed.size(), 7u);
  EXPECT_EQ(Cells(changed.begin() + 1, changed.end()), expected);
  for (const MapPosition& cell : expected)
  {
    EXPECT_EQ(zvtest::TerrainAt(*m_map, cell), kUndead);
    EXPECT_TRUE(blocks.Contains(terrainMap->MakeMapBlockId(cell)));
  }
  // The rod's own cell keeps its terrain until it is turned by itself.
  EXPECT_EQ(zvtest::TerrainAt(*m_map, kCentre), LTerrainCategory::L_NE);
  changed.clear();
  blocks.Clear();
  TransformRodCell(m_map.get(), kUndead, m_rod, &changed, &blocks);
  EXPECT_EQ(changed, Cells{kCentre});
  EXPECT_EQ(zvtest::TerrainAt(*m_map, kCentre), kUndead);
  EXPECT_TRUE(blocks.Contains(terrainMap->MakeMapBlockId(kCentre)));
}

TEST_F(TerrainSpread, TheBlocksOfRedrawnNeighboursAreReportedToo)
{
  // The one converted cell (40, 13) lies in the block of x 40..47; its
  // neighbours at x 39 lie in the block to the left, redrawn as well.
  const CKelmoraMap* terrainMap = GetKelmoraMap(m_map.get());
  Cells changed;
  ChangedIds blocks;
  SpreadTerrainFrom(m_map.get(), kUndead, kCentre, 1, &changed, &blocks);
  EXPECT_EQ(changed, Cells{At(0, 1)});
  EXPECT_EQ(IdsOf(blocks), (std::set<CKelmoraID>{terrainMap->MakeMapBlockId({40, 13}),
                                                 terrainMap->MakeMapBlockId({39, 13})}));
}

TEST_F(TerrainSpread, NothingIsPaintedOrReportedWithoutCellsOrForOtherObjects)
{
  Cells changed;
  ChangedIds blocks;
  WallInCentre();
  SetCell(*m_map, At(1, 0), LTerrainCategory::L_NE, LGroundCategory::L_WATER);
  const std::string walled = zvtest::SnapshotScenario(*m_map);
  SpreadTerrainFrom(m_map.get(), kUndead, kCentre, 0, &changed, &blocks);
  SpreadTerrainAroundRod(m_map.get(), kUndead, m_rod, 5, &changed, &blocks);
  TransformRodCell(m_map.get(), kUndead, zvtest::VisitorVillage(1), &changed, &blocks);
  SpreadTerrainAroundRod(m_map.get(), kUndead, zvtest::VisitorVillage(1), 5, &changed, &blocks);
  SpreadTerrainAroundFortification(m_map.get(), kUndead, m_rod, 5, &changed, &blocks);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(blocks.Size(), 0u);
  EXPECT_EQ(zvtest::SnapshotScenario(*m_map), walled);
}

TEST_F(TerrainSpread, ACitysCellsAreCollectedRowByRowWithoutPainting)
{
  const CKelmoraMap* terrainMap = GetKelmoraMap(m_map.get());
  const std::string before = zvtest::SnapshotScenario(*m_map);
  Cells cells;
  ChangedIds blocks;
  CollectFortificationCells(m_map.get(), zvtest::VisitorVillage(1), &cells, &blocks);
  ASSERT_EQ(cells.size(), 16u);
  EXPECT_EQ(cells.front(), (MapPosition{8, 8}));
  EXPECT_EQ(cells[1], (MapPosition{9, 8}));
  EXPECT_EQ(cells.back(), (MapPosition{11, 11}));
  EXPECT_EQ(IdsOf(blocks), (std::set<CKelmoraID>{terrainMap->MakeMapBlockId({8, 8})}));
  CollectFortificationCells(m_map.get(), zvtest::VisitorVillage(1), nullptr, &blocks);
  CollectFortificationCells(m_map.get(), m_rod, &cells, &blocks);
  EXPECT_EQ(cells.size(), 16u);
  EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
}

// Spreads on one thread share their buffers: two spreads living at the same
// time over two maps, asked in turns, each answer from its own map's blocks
// (on one map the cells are water, on the other plain).
TEST_F(TerrainSpread, SpreadsLivingAtOnceEachReadTheirOwnMap)
{
  const std::unique_ptr<CKelmoraScenarioMap> flooded = zvtest::MakeRulesScenario();
  const Cells cells = {At(0, 1), At(5, 0), At(-20, -8), At(-30, 20)};
  for (const MapPosition& cell : cells)
  {
    SetCell(*flooded, cell, LTerrainCategory::L_NE, LGroundCategory::L_WATER);
  }
  const CTerrainSpread dry(m_map.get(), kCentre, kUndead);
  const CTerrainSpread wet(flooded.get(), kCentre, kUndead);
  for (int round = 0; round < 2; ++round)
  {
    for (const MapPosition& cell : cells)
    {
      EXPECT_TRUE(dry.CanSpreadInto(cell)) << Text({cell}) << " round " << round;
      EXPECT_FALSE(wet.CanSpreadInto(cell)) << Text({cell}) << " round " << round;
    }
  }
  // A spread computed between the two answers leaves them as they were.
  EXPECT_EQ(Text(Spread(1)), "(0,1)");
  EXPECT_FALSE(wet.CanSpreadInto(At(0, 1)));
  EXPECT_TRUE(dry.CanSpreadInto(At(0, 1)));
}

// The spread as it was first written: the classic heap, every neighbour of
// an accepted cell pushed, seen cells skipped when popped.
Cells ClassicSpread(const CKelmoraScenarioMap& map, const MapPosition& centre, int count)
{
  const CTerrainSpread spread(&map, centre, kUndead);
  const int side = GetKelmoraMap(&map)->GetSide();
  std::vector<bool> seen(static_cast<std::size_t>(side * side));
  const auto see = [&](const MapPosition& cell)
  {
    const auto index = static_cast<std::size_t>(cell.y * side + cell.x);
    const bool was = seen[index];
    seen[index] = true;
    return was;
  };
  zvtest::ClassicSpreadHeap heap;
  Cells cells;
  see(centre);
  CSpreadQueue::Entry current{1, centre};
  for (;;)
  {
    for (const MapPosition& step :
         {MapPosition{0, 1}, MapPosition{0, -1}, MapPosition{1, 0}, MapPosition{-1, 0}})
    {
      const MapPosition next = Offset(current.cell, step);
      if (IsInsideSquare(side, next))
      {
        heap.Push({current.distance + 1, next});
      }
    }
    bool accepted = false;
    while (!accepted && !heap.IsEmpty())
    {
      const CSpreadQueue::Entry entry = heap.Pop();
      accepted = !see(entry.cell) && spread.CanSpreadInto(entry.cell);
      current = accepted ? entry : current;
    }
    if (!accepted)
    {
      return cells;
    }
    if (!spread.IsPlayerTerrain(current.cell))
    {
      cells.push_back(current.cell);
      if (static_cast<int>(cells.size()) == count)
      {
        return cells;
      }
    }
  }
}

// Maps of water, mountains, forest, the player's own land, crystals and
// rods in every density, spread from the rod with every kind of count:
// the same cells in the same order as the classic heap takes them.
TEST_F(TerrainSpread, TakesTheCellsInTheClassicHeapsOrderOnRandomMaps)
{
  std::mt19937 random(5);
  for (int run = 0; run < 24; ++run)
  {
    SetUp();
    const int blocked = static_cast<int>(random() % 60);
    const int own = static_cast<int>(random() % 30);
    for (int y = 0; y < 48; ++y)
    {
      for (int x = 0; x < 48; ++x)
      {
        const int roll = static_cast<int>(random() % 100);
        if (MapPosition{x, y} == kCentre || roll >= blocked + own)
        {
          continue;
        }
        if (roll < blocked)
        {
          SetCell(*m_map, {x, y}, LTerrainCategory::L_NE,
                  roll % 2 == 0 ? LGroundCategory::L_WATER : LGroundCategory::L_MOUNTAIN);
        }
        else
        {
          SetCell(*m_map, {x, y}, kUndead, LGroundCategory::L_FOREST);
        }
      }
    }
    for (int i = 0; i < run % 6; ++i)
    {
      // One column of crystals apart from another, none on the centre.
      const MapPosition cell{4 + 7 * i + static_cast<int>(random() % 3), 4 + static_cast<int>(random() % 40)};
      zvtest::AddCrystalAt(*m_map, i + 1, LResourceType::L_GOLD, cell);
      zvtest::AddRodAt(*m_map, 2, {cell.x + 1, cell.y + static_cast<int>(random() % 3) - 1});
    }
    // Every fourth run spreads as far as the spread reaches.
    const int count = run % 4 == 0 ? std::numeric_limits<int>::max() : 1 + static_cast<int>(random() % 1500);
    EXPECT_EQ(Text(Spread(count)), Text(ClassicSpread(*m_map, kCentre, count)))
        << "run " << run << ", blocked " << blocked << "%, own " << own << "%, count " << count;
  }
}
}
