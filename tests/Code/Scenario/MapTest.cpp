/*
 * Exercises the map's terrain logic on a 48 x 48 scenario that the fixture builds anew for each of
 * its tests. Tests prepare cells in two ways: Set writes a raw cell word and leaves tiles alone,
 * while Paint goes through ChangeTerrain, which also picks tiles and variants and reports the
 * touched cells. Results are read back through the map's getters, or recomputed with Tile and
 * Overlay. The neighbour masks behind the tile numbers are tested first, on their own, and later
 * expectations build on them.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Base/Random.h"
#include "Data/Enums/CTileVariation.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/NeighbourTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
using zvtest::CellWord;
using zvtest::CellWordAt;
using zvtest::SetCellWord;

TEST(NeighbourTiles, MasksPackFirstFlagHighestAndLookUpTheirTile)
{
  struct Case
  {
    // One flag per neighbour, clockwise from the upper left: 0 upper left, 1 up, 2 upper right, 3
    // right, 4 lower right, 5 down, 6 lower left, 7 left.
    uint8_t flags[8];
    uint8_t mask;
    int tile;
  };
  // The first flag becomes bit 7 and the last bit 0, so flags 0 and 7 give 0x80 | 0x01 = 0x81.
  // Different masks can share a tile: 0xFF and 0x55 both give 0.
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1}, 0xFF, 0},  // all alike: the interior tile
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0x00, 1},  // none alike
      {{1, 0, 0, 0, 0, 0, 0, 1}, 0x81, 62}, // upper-left and left
      {{0, 1, 0, 1, 0, 1, 0, 1}, 0x55, 0},  // the four sides without corners
      {{0, 0, 0, 1, 0, 0, 0, 0}, 0x10, 52}, {{1, 1, 1, 0, 1, 0, 1, 0}, 0xEA, 65},
      {{0, 0, 1, 1, 1, 1, 1, 0}, 0x3E, 15},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(PackNeighbourMask(c.flags), c.mask);
    EXPECT_EQ(LookupNeighbourTile(c.mask), c.tile) << int(c.mask);
  }
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int mask = 0; mask < 256; ++mask)
  {
    EXPECT_LE(LookupNeighbourTile(static_cast<uint8_t>(mask)), 81);
  }
}

class Map : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_scenario = zvtest::MakeMapScenario(3, 48, false);
    m_map = zvtest::MapOf(*m_scenario);
    ASSERT_NE(m_map, nullptr);
  }

  void Set(MapPosition cell, const LTerrainCategory& terrain, const LGroundCategory& ground)
  {
    SetCellWord(m_scenario.get(), cell, CellWord(terrain, ground));
  }

  MapPositionSet Paint(const LTerrainCategory& terrain, MapPositionSet cells)
  {
    MapPositionSet touched;
    EXPECT_TRUE(m_map->ChangeTerrain(terrain, cells, &touched, m_scenario.get()));
    return touched;
  }

  int Tile(MapPosition cell) const { return ComputeTerrainTile(cell, *m_map, m_scenario.get()); }
  int Overlay(MapPosition cell) const { return ComputeOverlayTile(cell, *m_map, m_scenario.get()); }

  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  CKelmoraMap* m_map = nullptr;
};

TEST_F(Map, TheTileOfACellFollowsItsAlikeNeighbours)
{
  // A lone human cell in neutral plain, a 3 x 3 human square's middle, a
  // corner cell whose three neighbours on the map are alike, and a cell
  // alike only with its upper-left and left neighbours.
  Paint(LTerrainCategory::L_HU, {{5, 5}});
  Paint(LTerrainCategory::L_HU,
        {{19, 9}, {20, 9}, {21, 9}, {19, 10}, {20, 10}, {21, 10}, {19, 11}, {20, 11}, {21, 11}});
  Paint(LTerrainCategory::L_DW, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  Paint(LTerrainCategory::L_UN, {{30, 30}, {29, 29}, {29, 30}});
  // The corner gets the interior tile although five of its neighbours lie off the map. Cell (4, 5)
  // is neutral and has the human cell on its right, which clears flag 3: 0xFF - 0x10 = 0xEF.
  const struct
  {
    MapPosition cell;
    int tile;
  } cases[] = {{{5, 5}, 1}, {{20, 10}, 0}, {{0, 0}, 0}, {{30, 30}, 62}, {{4, 5}, LookupNeighbourTile(0xEF)}};
  for (const auto& c : cases)
  {
    int stored = -1;
    ASSERT_TRUE(m_map->GetTerrainTile(&stored, c.cell, m_scenario.get()));
    EXPECT_EQ(stored, c.tile) << c.cell.x << ":" << c.cell.y;
    EXPECT_EQ(Tile(c.cell), c.tile);
  }
}

TEST_F(Map, ForestAndPlainAreOneGroundButWaterIsAnother)
{
  const struct
  {
    LTerrainCategory terrain;
    LGroundCategory ground;
    LGroundCategory neighbour;
    uint8_t flag;
  } cases[] = {
      {LTerrainCategory::L_HU, LGroundCategory::L_PLAIN, LGroundCategory::L_FOREST, 1},
      {LTerrainCategory::L_NE, LGroundCategory::L_PLAIN, LGroundCategory::L_WATER, 0},
      {LTerrainCategory::L_NE, LGroundCategory::L_PLAIN, LGroundCategory::L_FOREST, 1},
      {LTerrainCategory::L_NE, LGroundCategory::L_WATER, LGroundCategory::L_WATER, 1},
      {LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN, LGroundCategory::L_PLAIN, 0},
  };
  for (const auto& c : cases)
  {
    Set({10, 10}, c.terrain, c.ground);
    Set({11, 10}, c.terrain, c.neighbour);
    uint8_t flags[8] = {};
    m_map->GetNeighbourFlags(flags, {10, 10}, m_scenario.get());
    // Flag 3 is the right-hand neighbour, (11, 10) seen from (10, 10).
    EXPECT_EQ(flags[3], c.flag) << c.ground.GetId() << "/" << c.neighbour.GetId();
  }
  // A neighbour of another land never counts as alike.
  Set({11, 10}, LTerrainCategory::L_HE, LGroundCategory::L_PLAIN);
  uint8_t flags[8] = {};
  m_map->GetNeighbourFlags(flags, {10, 10}, m_scenario.get());
  EXPECT_EQ(flags[3], 0);
}

TEST_F(Map, OnlyMountainsHaveASecondLayerTile)
{
  Set({10, 10}, LTerrainCategory::L_NE, LGroundCategory::L_FOREST);
  Set({20, 20}, LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN);
  // Only the middle of this square, (30, 30), has mountains on all eight sides. Its 0 is the
  // interior tile; the other zeros below mean that the cell has no second layer or lies off the
  // map.
  for (int y = 29; y <= 31; ++y)
  {
    for (int x = 29; x <= 31; ++x)
    {
      Set({x, y}, LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN);
    }
  }
  EXPECT_EQ(Overlay({10, 10}), 0);
  EXPECT_EQ(Overlay({20, 20}), 1);
  EXPECT_EQ(Overlay({30, 30}), 0);
  EXPECT_EQ(Overlay({5, 5}), 0);
  EXPECT_EQ(Overlay({-1, 5}), 0);
  EXPECT_EQ(Tile({48, 0}), 0);
}

TEST_F(Map, PaintingOneCellTouchesItAndItsNeighboursAndRedrawsOnlyWhatChanged)
{
  // Every cell carries variant 63 and the tiles of an all-neutral map.
  for (int y = 0; y < 48; ++y)
  {
    for (int x = 0; x < 48; ++x)
    {
      const uint32_t word = CellWord(LTerrainCategory::L_NE, LGroundCategory::L_PLAIN);
      // 63 serves as a marker: the variants drawn in this test are expected to be lower, so a cell
      // still at 63 has not been redrawn.
      SetCellWord(m_scenario.get(), {x, y}, MapCellWord::Set(word, MapCellWord::kTerrainVariant, 63));
    }
  }
  // Neutral over neutral: no tile number changes; only the painted cell gets a new variant.
  const MapPositionSet touched = Paint(LTerrainCategory::L_NE, {{10, 10}});
  MapPositionSet expected;
  for (int y = 9; y <= 11; ++y)
  {
    for (int x = 9; x <= 11; ++x)
    {
      expected.insert({x, y});
    }
  }
  EXPECT_EQ(touched, expected);
  int variant = -1;
  ASSERT_TRUE(m_map->GetTerrainTileVariant(&variant, {10, 10}, m_scenario.get()));
  EXPECT_LT(variant, 63);
  ASSERT_TRUE(m_map->GetTerrainTileVariant(&variant, {9, 9}, m_scenario.get()));
  EXPECT_EQ(variant, 63);

  // Human land on it: the side neighbours' tile numbers change and so do
  // their variants; the corners still show the interior tile and keep theirs.
  Paint(LTerrainCategory::L_HU, {{10, 10}});
  // A corner such as (9, 9) loses only flag 4, mask 0xF7, which still looks up tile 0. A side such
  // as (10, 9) loses flag 5, mask 0xFB, and gets another tile, so its variant has to be drawn
  // again for the new number.
  for (const MapPosition& cell : expected)
  {
    int tile = -1;
    ASSERT_TRUE(m_map->GetTerrainTile(&tile, cell, m_scenario.get()));
    EXPECT_EQ(tile, (cell == MapPosition{10, 10} ? 1 : Tile(cell)));
    ASSERT_TRUE(m_map->GetTerrainTileVariant(&variant, cell, m_scenario.get()));
    if (tile == 0)
    {
      EXPECT_EQ(variant, 63);
    }
    else
    {
      EXPECT_LT(variant, 63);
    }
  }
  int side = -1;
  ASSERT_TRUE(m_map->GetTerrainTile(&side, {10, 9}, m_scenario.get()));
  EXPECT_EQ(side, LookupNeighbourTile(0xFB));
  int corner = -1;
  ASSERT_TRUE(m_map->GetTerrainTile(&corner, {9, 9}, m_scenario.get()));
  EXPECT_EQ(corner, 0);
  ASSERT_TRUE(m_map->GetTerrainTileVariant(&variant, {12, 10}, m_scenario.get()));
  EXPECT_EQ(variant, 63);
}

TEST_F(Map, PaintingWaterWithRaceLandMakesItPlain)
{
  // Race land over water or a mountain turns the ground to plain, which avoids a pair that a block
  // refuses when it is loaded. Neutral paint leaves water alone, and a forest stays under L_DW.
  const struct
  {
    LGroundCategory ground;
    LTerrainCategory paint;
    LGroundCategory after;
  } cases[] = {
      {LGroundCategory::L_WATER, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN},
      {LGroundCategory::L_WATER, LTerrainCategory::L_NE, LGroundCategory::L_WATER},
      {LGroundCategory::L_MOUNTAIN, LTerrainCategory::L_UN, LGroundCategory::L_PLAIN},
      {LGroundCategory::L_FOREST, LTerrainCategory::L_DW, LGroundCategory::L_FOREST},
  };
  for (const auto& c : cases)
  {
    Set({7, 7}, LTerrainCategory::L_NE, c.ground);
    Paint(c.paint, {{7, 7}});
    LGroundCategory ground;
    LTerrainCategory terrain;
    ASSERT_TRUE(m_map->GetGround(&ground, {7, 7}, m_scenario.get()));
    ASSERT_TRUE(m_map->GetTerrain(&terrain, {7, 7}, m_scenario.get()));
    EXPECT_EQ(ground, c.after);
    EXPECT_EQ(terrain, c.paint);
  }
}

TEST_F(Map, RecomputedCellsKeepOnlyTheLayersOfTheirGround)
{
  Set({10, 10}, LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN);
  Set({20, 10}, LTerrainCategory::L_HE, LGroundCategory::L_FOREST);
  // Setting every tile bit beforehand makes a layer that recomputing fails to clear show up as
  // leftover bits.
  const uint32_t junk = MapCellWord::kTileBits;
  SetCellWord(m_scenario.get(), {30, 10}, CellWord(LTerrainCategory::L_NE, LGroundCategory::L_WATER) | junk);
  SetCellWord(m_scenario.get(), {10, 10}, CellWordAt(m_scenario.get(), {10, 10}) | junk);
  for (MapPosition cell : {MapPosition{10, 10}, MapPosition{20, 10}, MapPosition{30, 10}})
  {
    m_map->UpdateCellTiles(cell, true, m_scenario.get());
  }
  const uint32_t mountain = CellWordAt(m_scenario.get(), {10, 10});
  EXPECT_EQ(MapCellWord::Get(mountain, MapCellWord::kTerrainVariant), 0);
  EXPECT_EQ(MapCellWord::Get(mountain, MapCellWord::kOverlayTile), 1);
  EXPECT_EQ(CellWordAt(m_scenario.get(), {30, 10}) & MapCellWord::kOverlayBits, 0u);
  int tile = -1;
  // The return value tells a missing layer from tile 0: water has no second layer and fails, while
  // the forest cell succeeds with tile 0.
  EXPECT_FALSE(m_map->GetOverlayTile(&tile, {30, 10}, m_scenario.get()));
  ASSERT_TRUE(m_map->GetOverlayTile(&tile, {20, 10}, m_scenario.get()));
  EXPECT_EQ(tile, 0);
}

TEST_F(Map, CellsOutsideTheMapOrWithoutTheirBlockAreNotRead)
{
  int value = 77;
  LTerrainCategory terrain;
  for (MapPosition cell : {MapPosition{-1, 0}, MapPosition{48, 3}, MapPosition{0, 48}})
  {
    EXPECT_FALSE(m_map->GetTerrain(&terrain, cell, m_scenario.get()));
    EXPECT_FALSE(m_map->GetTerrainTile(&value, cell, m_scenario.get()));
  }
  EXPECT_EQ(value, 77);
  EXPECT_FALSE(terrain.IsBound());

  // A missing block: its cells read as nothing and painting near it is refused.
  ASSERT_TRUE(m_scenario->EraseObject(m_map->MakeMapBlockId({16, 8})));
  EXPECT_FALSE(m_map->GetTerrain(&terrain, {17, 9}, m_scenario.get()));
  EXPECT_FALSE(m_map->GetTerrainTileVariant(&value, {17, 9}, m_scenario.get()));
  MapPositionSet touched;
  // (15, 9) itself lies in a block that exists, but its right-hand neighbours at x = 16 belong to
  // the erased one. The refusal comes before anything is changed: no cell is reported and the land
  // is still neutral.
  EXPECT_FALSE(m_map->ChangeTerrain(LTerrainCategory::L_HU, {{15, 9}}, &touched, m_scenario.get()));
  EXPECT_TRUE(touched.empty());
  ASSERT_TRUE(m_map->GetTerrain(&terrain, {15, 9}, m_scenario.get()));
  EXPECT_EQ(terrain, LTerrainCategory::L_NE);
  TerrainCounts counts;
  int total = 0;
  EXPECT_FALSE(m_map->CountTerrainCells(&counts, &total, m_scenario.get()));
  MapPosition missing;
  EXPECT_FALSE(m_map->HasAllBlocks(m_scenario.get(), &missing));
  EXPECT_EQ(missing, (MapPosition{16, 8}));

  // An unbound terrain is refused.
  EXPECT_FALSE(m_map->ChangeTerrain(LTerrainCategory(), {{1, 1}}, &touched, m_scenario.get()));
}

TEST_F(Map, CountsThePlainCellsOfEachLand)
{
  Paint(LTerrainCategory::L_HU, {{1, 1}, {2, 1}});
  Paint(LTerrainCategory::L_DW, {{40, 40}});
  Set({5, 5}, LTerrainCategory::L_NE, LGroundCategory::L_WATER);
  Set({6, 5}, LTerrainCategory::L_HE, LGroundCategory::L_FOREST);
  TerrainCounts counts;
  int total = -1;
  ASSERT_TRUE(m_map->CountTerrainCells(&counts, &total, m_scenario.get()));
  // The water and the forest cell are left out of the total: 2304 - 2 = 2302. Taking away the two
  // human cells and the one of L_DW leaves 2299 neutral ones. A land without plain cells still has
  // an entry, with 0, so there are five.
  EXPECT_EQ(total, 48 * 48 - 2);
  EXPECT_EQ(counts.size(), 5u);
  EXPECT_EQ(counts[LTerrainCategory::L_HU], 2);
  EXPECT_EQ(counts[LTerrainCategory::L_DW], 1);
  EXPECT_EQ(counts[LTerrainCategory::L_HE], 0);
  EXPECT_EQ(counts[LTerrainCategory::L_UN], 0);
  EXPECT_EQ(counts[LTerrainCategory::L_NE], 48 * 48 - 5);
}

TEST_F(Map, BoundsAndBlocks)
{
  EXPECT_TRUE(m_map->IsInside(47, 47));
  EXPECT_FALSE(m_map->IsInside(48, 0));
  // The second corner is exclusive: 48 is allowed here though cell 48 is outside, and 49 is too
  // far.
  EXPECT_TRUE(m_map->IsRectInside(44, 44, 48, 48));
  EXPECT_FALSE(m_map->IsRectInside(45, 45, 49, 48));
  EXPECT_FALSE(m_map->IsRectInside(-1, 0, 2, 2));

  // Block origins round down to multiples of 8 and 4: x = 13 gives 8 and y = 6 gives 4.
  EXPECT_EQ(m_map->MakeMapBlockId({13, 6}), CKelmoraMapBlock::MakeId(*m_map->GetId(), {8, 4}));
  EXPECT_EQ(m_map->FindBlock({13, 6}, m_scenario.get())->GetOrigin(), (MapPosition{8, 4}));
  std::set<CKelmoraID> blocks;
  // (0, 0) and (7, 3) are opposite corners of one block, so four cells give three blocks.
  EXPECT_TRUE(m_map->CollectBlocks(&blocks, {{0, 0}, {7, 3}, {8, 0}, {47, 47}}));
  EXPECT_EQ(blocks.size(), 3u);
  blocks.clear();
  EXPECT_FALSE(m_map->CollectBlocks(&blocks, {{0, 0}, {50, 50}}));
  // A failed call keeps what it collected before the bad cell, so a caller must not take the set
  // as empty.
  EXPECT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(m_map->HasAllBlocks(m_scenario.get()));
  int count = 0;
  m_scenario->ForEach([&](IKelScenarioObject* object)
                      { count += dynamic_cast<CKelmoraMapBlock*>(object) ? 1 : 0; });
  // 48 / 8 = 6 columns times 48 / 4 = 12 rows of blocks.
  EXPECT_EQ(count, 72);
}
}

namespace
{
// A forest cell's land layer takes its variant among the plain ground's
// variations of its tile (a forest has variations of its trees only, of
// tile 0): repainting it picks variants beyond 0 where plain has them, and
// never one plain lacks.
TEST_F(Map, AForestCellsLandTakesThePlainGroundsVariants)
{
  const MapPosition cell{10, 10};
  Set(cell, LTerrainCategory::L_NE, LGroundCategory::L_FOREST);
  const CTileVariation* variations = CGlobalData::Get()->GetTileVariations();
  ASSERT_NE(variations, nullptr);
  std::set<int> seen;
  int tile = -1;
  // Fixed seeds make the draws repeatable. After the first pass the paint is human over human, and
  // the painted cell still gets a new draw each time.
  for (unsigned seed = 1; seed <= 40; ++seed)
  {
    SeedRandomCrt(seed);
    Paint(LTerrainCategory::L_HU, {cell});
    ASSERT_TRUE(m_map->GetTerrainTile(&tile, cell, m_scenario.get()));
    int variant = -1;
    ASSERT_TRUE(m_map->GetTerrainTileVariant(&variant, cell, m_scenario.get()));
    // With no variation listed the bound is 1, so the variant has to be 0.
    EXPECT_LT(variant,
              std::max(1, variations->GetCount(tile, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN)));
    seen.insert(variant);
  }
  // Without a second plain variation the next check could not pass, so the loaded data is checked
  // first.
  ASSERT_GT(variations->GetCount(tile, LTerrainCategory::L_HU, LGroundCategory::L_PLAIN), 1);
  EXPECT_GT(seen.size(), 1u);
  LGroundCategory ground;
  ASSERT_TRUE(m_map->GetGround(&ground, cell, m_scenario.get()));
  EXPECT_EQ(ground, LGroundCategory::L_FOREST);
}
}
