/*
 * Checks the server's rules for unit modifiers and for counting a player's units, against a small
 * scenario map built afresh in each test. A helper adds villages whose garrisons hold known units,
 * so the expected results can be worked out by hand. One test lays modifiers on a group and on
 * single units, then takes them off again and asks which units still carry them. The other gives
 * garrison soldiers chosen experience and compares the counts per upgrade building and per unit
 * type.
 */
#include "CityFixtures.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "UnitFixtures.h"
#include "VisitorFixture.h"

#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/UnitCounts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;

// A village of the player at the cell whose garrison are new units of the
// types (numbered from firstUnit); their identifiers.
std::vector<CKelmoraID> AddGarrisonedVillage(CKelmoraScenarioMap* map, int number, int player, int x,
                                             const std::vector<CKelmoraID>& types, int firstUnit)
{
  zvtest::CitySetup setup;
  setup.scenarioIndex = zvtest::kVisitorScenario;
  setup.number = number;
  setup.owner = zvtest::IdText(VisitorPlayer(player));
  setup.x = x;
  setup.y = 40;
  setup.size = 1;
  std::vector<CKelmoraID> units;
  for (const CKelmoraID& type : types)
  {
    // Units are numbered upwards from firstUnit, so calls on one map need ranges that don't
    // overlap: three types from 10 take 10 to 12, and the next village starts at 20. The returned
    // order follows types, which lets callers index the units.
    units.push_back(*zvtest::AddUnit(*map, firstUnit++, type)->GetId());
  }
  setup.garrison = units;
  std::unique_ptr<CFortification> village = zvtest::MakeCity(setup, map);
  const CKelmoraID id = *village->GetId();
  // The identifier was copied out beforehand because release() leaves village null.
  EXPECT_TRUE(map->InsertObject(village.release()));
  EXPECT_TRUE(GetFortificationList(map)->Add(map, nullptr, id));
  return units;
}

CKelmoraID LeaderOf(const CKelmoraScenarioMap& map, int stack)
{
  // The lookup takes an address, so the identifier needs a named local. Nothing is checked for
  // null: the stack must exist and have a leader.
  const CKelmoraID id = VisitorStack(stack);
  return *FindObjectAs<CKelStack>(&map, &id)->GetLeaderId();
}

TEST(RuleModifiers, GroupsLayAModifierOnlyOnTheUnitsItAppliesTo)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  const CKelmoraID soldier = zvtest::SmallSoldier();
  const std::vector<CKelmoraID> garrison = AddGarrisonedVillage(map.get(), 4, 1, 40, {soldier, soldier}, 10);
  const CKelmoraID villageId = zvtest::CityId(zvtest::kVisitorScenario, 4);
  const CKelmoraID anyUnit = zvtest::ApplicableModifiers(soldier, 1).front();
  const CKelmoraID leaderOnly = zvtest::LeaderOnlyModifier();
  const CKelmoraID leader = LeaderOf(*map, 1);

  EXPECT_TRUE(AddGroupModifier(map.get(), villageId, anyUnit));
  // Succeeds although no garrison soldier takes the modifier, so true from the group call doesn't
  // mean that a unit was changed. The single-unit call below returns false for the same modifier.
  EXPECT_TRUE(AddGroupModifier(map.get(), villageId, leaderOnly));
  for (const CKelmoraID& unit : garrison)
  {
    EXPECT_TRUE(UnitHasModifier(map.get(), unit, anyUnit));
    EXPECT_FALSE(UnitHasModifier(map.get(), unit, leaderOnly));
  }
  EXPECT_FALSE(AddUnitModifier(map.get(), garrison[0], leaderOnly));
  EXPECT_TRUE(AddUnitModifier(map.get(), leader, leaderOnly));
  EXPECT_TRUE(UnitHasModifier(map.get(), leader, leaderOnly));

  // Laid twice, removing from the group takes one layer off each unit.
  EXPECT_TRUE(AddUnitModifier(map.get(), garrison[1], anyUnit));
  // garrison[0] goes from one layer to none, garrison[1] from two to one.
  EXPECT_TRUE(RemoveGroupModifier(map.get(), villageId, anyUnit));
  EXPECT_FALSE(UnitHasModifier(map.get(), garrison[0], anyUnit));
  EXPECT_TRUE(UnitHasModifier(map.get(), garrison[1], anyUnit));
  // A stack serves as a group just as a village does.
  EXPECT_TRUE(RemoveGroupModifier(map.get(), VisitorStack(1), leaderOnly));
  EXPECT_FALSE(UnitHasModifier(map.get(), leader, leaderOnly));

  // Identifiers that name no group or no unit.
  EXPECT_FALSE(AddGroupModifier(map.get(), VisitorPlayer(1), anyUnit));
  EXPECT_FALSE(RemoveGroupModifier(map.get(), VisitorPlayer(1), anyUnit));
  EXPECT_FALSE(AddUnitModifier(map.get(), VisitorPlayer(1), anyUnit));
  EXPECT_FALSE(UnitHasModifier(map.get(), VisitorPlayer(1), anyUnit));
}

TEST(RuleUnitCounts, AnUpgradeBuildingCountsThePlayersUnitsOfTheTypeBelow)
{
  std::unique_ptr<CKelmoraScenarioMap> map = zvtest::MakeRulesScenario();
  const CKelmoraID base = zvtest::LineStartSoldier();
  std::vector<CKelmoraID> next;
  ASSERT_TRUE(GetUnitUpgradeTargets(&next, base));
  ASSERT_FALSE(next.empty());
  IUsUnit* upgraded = zvtest::UnitType(next.front());
  ASSERT_EQ(*GetBaseUnitType(upgraded)->GetId(), base);
  // The base type starts its line, so a second step down finds nothing.
  EXPECT_EQ(GetBaseUnitType(GetBaseUnitType(upgraded)), nullptr);
  EXPECT_EQ(GetBaseUnitType(nullptr), nullptr);
  const CKelmoraID* building = CastToRacialSoldier(upgraded)->GetUpgradeBuildingId();
  ASSERT_NE(building, nullptr);

  // Player 1: four soldiers of the base type in two villages, one of
  // another type; player 2: one of the base type.
  const CKelmoraID other = next.front();
  std::vector<CKelmoraID> mine = AddGarrisonedVillage(map.get(), 4, 1, 40, {base, base, other}, 10);
  const std::vector<CKelmoraID> more = AddGarrisonedVillage(map.get(), 5, 1, 42, {base, base}, 20);
  // The joined order is base, base, other, base, base; the experience values below are matched to
  // it by index.
  mine.insert(mine.end(), more.begin(), more.end());
  AddGarrisonedVillage(map.get(), 6, 2, 44, {base}, 30);

  // The share that counts as near is CONST_URG (75 percent) of the
  // experience the next level needs.
  const int xpNext = CastToSoldier(zvtest::UnitType(base))->GetXpNext();
  // Small values would break the last case: at 3, nearXp rounds up to 3 while xpNext - 1 is only
  // 2.
  ASSERT_GT(xpNext, 4);
  // Adding 99 rounds the share up: for 95 the share is 71.25 and nearXp becomes 72.
  const int nearXp = (xpNext * 75 + 99) / 100;
  // One point short, exactly at the threshold and one below the next level: only the last two
  // soldiers count as near, which gives the 2 expected for player 1.
  const int xps[] = {0, nearXp - 1, 0, nearXp, xpNext - 1};
  for (std::size_t i = 0; i < mine.size(); ++i)
  {
    ASSERT_TRUE(FindObjectAs<CKelUnit>(map.get(), &mine[i])->ChangeXp(nullptr, xps[i]));
  }
  const struct
  {
    int player;
    CKelmoraID building;
    // First all units of the type below, then those of them near their next level.
    std::pair<int, int> counts;
  } cases[] = {
      {1, *building, {4, 2}},
      {2, *building, {1, 0}},
      {3, *building, {0, 0}},
      {1, base, {0, 0}}, // no unit type is upgraded in a unit type
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(CountPlayerUnits(map.get(), VisitorPlayer(c.player), c.building), c.counts) << c.player;
  }
  // This is the upgraded type itself, held by one soldier in village 4; the four base soldiers
  // don't add to it.
  EXPECT_EQ(CountPlayerUnitsOfType(map.get(), VisitorPlayer(1), other), 1);
  // The stacks count too: player 1 leads stacks 1 and 3.
  EXPECT_EQ(CountPlayerUnitsOfType(map.get(), VisitorPlayer(1), zvtest::VisitorLeaderType()), 2);
}
}
