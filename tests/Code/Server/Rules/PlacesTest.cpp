/*
 * Tests the rules that give an object's map cell, count its living units and name the race of a
 * terrain. Each test compares a table of cases with the answers on the shared rules scenario.
 */
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Server/Rules/Places.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

TEST(RulePlaces, StacksInsideACityStandOnTheCitysCell)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  // Stack 3 is inside village 1 and so reports the city's cell (8, 8). A player has no place on
  // the map and reads as (0, 0) with no units.
  const struct
  {
    CKelmoraID object;
    MapPosition cell;
    int living;
  } cases[] = {
      {VisitorStack(1), {15, 15}, 1},   {VisitorStack(2), {30, 30}, 1}, {VisitorStack(3), {8, 8}, 1},
      {VisitorVillage(2), {20, 20}, 0}, {VisitorPlayer(1), {0, 0}, 0},
  };
  for (const auto& c : cases)
  {
    const MapPosition cell = GetObjectMapPosition(map.get(), c.object);
    EXPECT_EQ(cell.x, c.cell.x) << zvtest::IdText(c.object);
    EXPECT_EQ(cell.y, c.cell.y) << zvtest::IdText(c.object);
    EXPECT_EQ(CountLivingUnits(map.get(), c.object), c.living) << zvtest::IdText(c.object);
  }
  // A city is no stack and has no leader to ask.
  EXPECT_FALSE(LeaderCrossesAllGrounds(map.get(), VisitorVillage(1)));
}

TEST(RulePlaces, EachRaceTerrainNamesItsRaceAndTheNeutralOneNone)
{
  // Called for the game data it loads; the map itself is dropped at once.
  ASSERT_TRUE(zvtest::MakeRulesScenario());
  const struct
  {
    const LTerrainCategory* terrain;
    const LRaceCategory* race;
  } cases[] = {
      {&LTerrainCategory::L_HU, &LRaceCategory::L_HUMAN},
      {&LTerrainCategory::L_DW, &LRaceCategory::L_DWARF},
      {&LTerrainCategory::L_HE, &LRaceCategory::L_HERETIC},
      {&LTerrainCategory::L_UN, &LRaceCategory::L_UNDEAD},
      {&LTerrainCategory::L_NE, nullptr},
  };
  for (const auto& c : cases)
  {
    const LRaceCategory* race = GetRaceOfTerrain(*c.terrain);
    // Stops on a mismatch, so c.race is not null where it is dereferenced below.
    ASSERT_EQ(race == nullptr, c.race == nullptr);
    if (race != nullptr)
    {
      EXPECT_EQ(race->GetId(), c.race->GetId());
    }
  }
}
}
