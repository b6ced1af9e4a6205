/*
 * Paints terrain on a 48 by 48 map and checks which cells change and which are reported as
 * touched. Mode 1 paints, and mode 0 only answers whether painting would be accepted. The touched
 * cells reach one cell beyond the painted ones on each side, and a crystal next to a given cell
 * widens the painting to the crystal's whole square. The helpers list cells row by row, so results
 * can be compared as ordered vectors.
 */
#include "../MapFixture.h"
#include "../ScenarioFixture.h"
#include "../TestObjects.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using zvtest::ScenarioId;
using Cells = std::vector<MapPosition>;

class MapTerrainVisitor : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_scenario = zvtest::MakeMapScenario(5, 48, true);
    m_map = zvtest::MapOf(*m_scenario);
  }

  LTerrainCategory TerrainAt(MapPosition cell) const
  {
    LTerrainCategory terrain;
    EXPECT_TRUE(m_map->GetTerrain(&terrain, cell, m_scenario.get()));
    return terrain;
  }

  // Scans y before x over the size given in SetUp; the loop bounds must follow if that size
  // changes.
  Cells HumanCells() const
  {
    Cells cells;
    for (int y = 0; y < 48; ++y)
    {
      for (int x = 0; x < 48; ++x)
      {
        if (TerrainAt({x, y}) == LTerrainCategory::L_HU)
        {
          cells.push_back({x, y});
        }
      }
    }
    return cells;
  }

  // Gives nine cells without clipping at the map's edge, so it suits only centres at least one
  // cell inside: {20, 20} runs from {19, 19} to {21, 21}.
  static Cells Square(MapPosition centre)
  {
    Cells cells;
    for (int y = centre.y - 1; y <= centre.y + 1; ++y)
    {
      for (int x = centre.x - 1; x <= centre.x + 1; ++x)
      {
        cells.push_back({x, y});
      }
    }
    return cells;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  // Points into m_scenario, which owns the map, and is valid only as long as the scenario lives.
  CKelmoraMap* m_map = nullptr;
};

// The same cell is given twice, yet its square is reported once, with nine cells and no
// duplicates.
TEST_F(MapTerrainVisitor, PaintsTheCellsAndReportsTheTouchedOnes)
{
  Cells touched;
  ASSERT_TRUE(ApplyMapTerrain(LTerrainCategory::L_HU, {{20, 20}, {20, 20}}, &touched, m_scenario.get(), 1));
  EXPECT_EQ(HumanCells(), (Cells{{20, 20}}));
  EXPECT_EQ(touched, Square({20, 20}));
  int tile = -1;
  ASSERT_TRUE(m_map->GetTerrainTile(&tile, {20, 20}, m_scenario.get()));
  EXPECT_EQ(tile, 1);
}

TEST_F(MapTerrainVisitor, TheCheckRefusesWhatCannotBePainted)
{
  // Refused are an empty list, a default category and cells off the map. Columns end at 47, so
  // {48, 3} is just outside, and it must also keep its valid neighbour in the list, {3, 3}, from
  // being painted.
  const struct
  {
    LTerrainCategory terrain;
    Cells cells;
  } cases[] = {
      {LTerrainCategory::L_HU, {}},
      {LTerrainCategory(), {{3, 3}}},
      {LTerrainCategory::L_DW, {{3, 3}, {48, 3}}},
      {LTerrainCategory::L_DW, {{3, -1}}},
  };
  for (const auto& c : cases)
  {
    for (int mode : {0, 1})
    {
      Cells touched;
      EXPECT_FALSE(ApplyMapTerrain(c.terrain, c.cells, &touched, m_scenario.get(), mode));
      EXPECT_TRUE(touched.empty());
    }
  }
  EXPECT_EQ(TerrainAt({3, 3}), LTerrainCategory::L_NE);
  Cells touched;
  // An acceptable request in mode 0 succeeds but leaves both the terrain and the touched list as
  // they were.
  EXPECT_TRUE(ApplyMapTerrain(LTerrainCategory::L_HU, {{3, 3}}, &touched, m_scenario.get(), 0));
  EXPECT_TRUE(touched.empty());
  EXPECT_EQ(TerrainAt({3, 3}), LTerrainCategory::L_NE);
}

TEST_F(MapTerrainVisitor, CellsNextToACrystalPaintItsWholeSquare)
{
  auto* crystal = new zvtest::CTestMapElement(ScenarioId(5, "CR", 1), {30, 30});
  ASSERT_TRUE(m_scenario->InsertObject(crystal));
  ASSERT_TRUE(zvtest::PlanOf(*m_scenario)->AddElement(crystal));
  auto* corner = new zvtest::CTestMapElement(ScenarioId(5, "CR", 2), {0, 0});
  ASSERT_TRUE(m_scenario->InsertObject(corner));
  ASSERT_TRUE(zvtest::PlanOf(*m_scenario)->AddElement(corner));

  Cells touched;
  // {31, 31} meets the crystal at {30, 30} diagonally, so x and y from 29 to 31 are painted. One
  // more cell on each side gives 28 to 32, which is 5 by 5, or 25 touched cells.
  ASSERT_TRUE(ApplyMapTerrain(LTerrainCategory::L_HU, {{31, 31}}, &touched, m_scenario.get(), 1));
  EXPECT_EQ(HumanCells(), Square({30, 30}));
  EXPECT_EQ(touched.size(), 25u);

  // On the map's corner only the square's cells on the map are painted.
  ASSERT_TRUE(ApplyMapTerrain(LTerrainCategory::L_UN, {{1, 0}}, &touched, m_scenario.get(), 1));
  for (MapPosition cell : {MapPosition{0, 0}, MapPosition{1, 0}, MapPosition{0, 1}, MapPosition{1, 1}})
  {
    EXPECT_EQ(TerrainAt(cell), LTerrainCategory::L_UN);
  }
  EXPECT_EQ(TerrainAt({2, 2}), LTerrainCategory::L_NE);

  // Two cells away from a crystal is not next to it.
  touched.clear();
  // Column 33 is three away from the crystal's column 30, so one cell is painted and nine are
  // touched, while {31, 30} keeps its earlier terrain.
  ASSERT_TRUE(ApplyMapTerrain(LTerrainCategory::L_DW, {{33, 30}}, &touched, m_scenario.get(), 1));
  EXPECT_EQ(TerrainAt({31, 30}), LTerrainCategory::L_HU);
  EXPECT_EQ(touched.size(), 9u);
}
}
