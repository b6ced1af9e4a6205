#include "EditorFixture.h"
#include "ScenarioFixture.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
using zvtest::kCheck;
constexpr int kApply = CScenarioVisitor::kChange;

class EditorVisitorRules : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_map = MakeEditorScenario();
  }

  template <class T> T* Find(const CKelmoraID& id) { return FindObjectAs<T>(m_map.get(), &id); }

  LTerrainCategory TerrainAt(MapPosition cell)
  {
    LTerrainCategory land;
    EXPECT_TRUE(GetKelmoraMap(m_map.get())->GetTerrain(&land, cell, m_map.get()));
    return land;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A new player: 100 gold, a capital it owns on its race's land with the
// guardian at place 2 and a stack with a named leader inside, three capital
// items and a diplomacy pair with every earlier player.
TEST_F(EditorVisitorRules, AddedPlayerHasItsWholeStart)
{
  const CKelPlayer* human = Find<CKelPlayer>(EditorObject("PL", 1));
  const CKelPlayer* undead = Find<CKelPlayer>(EditorObject("PL", 2));
  ASSERT_NE(human, nullptr);
  ASSERT_NE(undead, nullptr);
  EXPECT_EQ(undead->GetBank().Get(0), 100);
  const CCapital* capital = Find<CCapital>(EditorObject("FO", 2));
  ASSERT_NE(capital, nullptr);
  EXPECT_TRUE(CKelmoraID::Equal(capital->GetOwnerId(), undead->GetId()));
  EXPECT_EQ(TerrainAt({3, 9}), LTerrainCategory::L_UN);
  EXPECT_EQ(TerrainAt({3, 3}), LTerrainCategory::L_HU);
  const TRaceType* race = LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(LRaceCategory::L_UNDEAD);
  const CKelmoraID* guardian = capital->GetGroup()->GetUnitIdAt(2);
  ASSERT_NE(guardian, nullptr);
  EXPECT_EQ(*Find<CKelUnit>(*guardian)->GetUnitType()->GetId(), race->GetGuardian());
  const CKelStack* stack = Find<CKelStack>(*capital->GetStackId());
  ASSERT_NE(stack, nullptr);
  EXPECT_FALSE(std::string(Find<CKelUnit>(*stack->GetLeaderId())->GetName()).empty());
  EXPECT_EQ(capital->GetInventory()->GetItemCount(), 3);
  EXPECT_TRUE(GetDiplomacy(m_map.get())->HasPair(LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD));
  EXPECT_EQ(GetScenarioInfo(m_map.get())->GetRaceOrder().size(), 2u);
}

// Changing the objective from one village to another moves the mark.
TEST_F(EditorVisitorRules, ObjectiveMarkFollowsTheTarget)
{
  const CKelmoraID first = EditorObject("FO", 3);
  const CKelmoraID second = EditorObject("FO", 4);
  EXPECT_TRUE(Find<CKelVillage>(first)->IsObjective());
  ASSERT_TRUE(ApplyChangeObjective(LObjectiveCategory::L_OCCUPY_CITY, &second, nullptr, m_map.get(), kApply));
  EXPECT_FALSE(Find<CKelVillage>(first)->IsObjective());
  EXPECT_TRUE(Find<CKelVillage>(second)->IsObjective());
  const CKelmoraID ruin = EditorObject("RU", 1);
  ASSERT_TRUE(ApplyChangeObjective(LObjectiveCategory::L_LOOT_RUIN, &ruin, nullptr, m_map.get(), kApply));
  EXPECT_FALSE(Find<CKelVillage>(second)->IsObjective());
  EXPECT_TRUE(Find<CKelRuin>(ruin)->IsObjective());
}

// An objective's target cannot be taken away, and the check already says
// so; a village cannot go while the scenario counts no city.
TEST_F(EditorVisitorRules, TargetsAndUncountedCitiesStay)
{
  const CKelmoraID ruin = EditorObject("RU", 1);
  ASSERT_TRUE(ApplyChangeObjective(LObjectiveCategory::L_LOOT_RUIN, &ruin, nullptr, m_map.get(), kApply));
  const std::string before = SnapshotScenario(*m_map);
  EXPECT_FALSE(ApplyEraseRuin(ruin, m_map.get(), kCheck));
  EXPECT_FALSE(ApplyEraseRuin(ruin, m_map.get(), kApply));
  EXPECT_EQ(SnapshotScenario(*m_map), before);

  GetScenarioInfo(m_map.get())->SetCityCount(0);
  const std::string uncounted = SnapshotScenario(*m_map);
  EXPECT_FALSE(ApplyDestroyVillage(EditorObject("FO", 4), m_map.get(), kCheck));
  EXPECT_FALSE(ApplyDestroyVillage(EditorObject("FO", 4), m_map.get(), kApply));
  EXPECT_EQ(SnapshotScenario(*m_map), uncounted);
}

// Water and mountains make land neutral; plain keeps it.
TEST_F(EditorVisitorRules, PaintingGround)
{
  std::vector<MapPosition> painted;
  ASSERT_TRUE(ApplyMapTerrain(LTerrainCategory::L_HU, {{40, 40}, {42, 40}}, &painted, m_map.get(), kApply));
  std::vector<MapPosition> changed;
  ASSERT_TRUE(ApplyMapGround(LGroundCategory::L_WATER, {{40, 40}}, &changed, m_map.get(), kApply));
  EXPECT_EQ(TerrainAt({40, 40}), LTerrainCategory::L_NE);
  EXPECT_EQ(changed.size(), 9u);
  ASSERT_TRUE(ApplyMapGround(LGroundCategory::L_PLAIN, {{42, 40}}, nullptr, m_map.get(), kApply));
  EXPECT_EQ(TerrainAt({42, 40}), LTerrainCategory::L_HU);
  // A road may not go onto forest; a landmark moves only onto plain or water.
  ASSERT_TRUE(ApplyMapGround(LGroundCategory::L_FOREST, {{44, 44}}, nullptr, m_map.get(), kApply));
  EXPECT_FALSE(ApplyCreateRoad({44, 44}, m_map.get(), kCheck));
  EXPECT_FALSE(ApplyMoveLandmark(EditorObject("MM", 1), {44, 44}, m_map.get(), kCheck));
  EXPECT_TRUE(ApplyMoveLandmark(EditorObject("MM", 1), {40, 40}, m_map.get(), kCheck));
}

// A moved capital takes its stack along and paints its new land.
TEST_F(EditorVisitorRules, MovedCapitalTakesItsStackAndLand)
{
  const CKelmoraID capitalId = EditorObject("FO", 1);
  ASSERT_TRUE(ApplyMoveFortification(capitalId, {2, 1}, m_map.get(), kApply));
  const CCapital* capital = Find<CCapital>(capitalId);
  EXPECT_EQ(*capital->GetPosition(), (MapPosition{2, 1}));
  EXPECT_EQ(*Find<CKelStack>(*capital->GetStackId())->GetPosition(), (MapPosition{2, 1}));
  EXPECT_EQ(TerrainAt({6, 5}), LTerrainCategory::L_HU);
  EXPECT_EQ(TerrainAt({1, 1}), LTerrainCategory::L_HU);
}

TEST_F(EditorVisitorRules, NewMerchantBuysEveryCategory)
{
  const CKelSiteMerchant* merchant = Find<CKelSiteMerchant>(EditorObject("SI", 1));
  ASSERT_NE(merchant, nullptr);
  EXPECT_EQ(merchant->GetBuyCategories().size(), 11u);
  EXPECT_STREQ(merchant->GetTitle(), "Site Title");
}

// A ruin's prize of an item type of the game data is an item of that type
// in the scenario, which the loot rule gives; none clears it and the item
// leaves the scenario.
TEST_F(EditorVisitorRules, RuinPrizeIsAnItemOfTheType)
{
  const CKelmoraID ruin = EditorObject("RU", 1);
  const CKelmoraID potion("G000IG0006");
  CCurrency cash;
  cash.Clear();
  cash.Set(0, 150);
  ASSERT_TRUE(ApplyChangeRuinPrize(ruin, cash, &potion, m_map.get(), kApply));
  ASSERT_NE(Find<CKelRuin>(ruin)->GetItemId(), nullptr);
  const CKelmoraID prize = *Find<CKelRuin>(ruin)->GetItemId();
  const CKelItem* item = Find<CKelItem>(prize);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(*item->GetItemType(), potion);
  EXPECT_EQ(Find<CKelRuin>(ruin)->GetCash()->Get(0), 150);
  ExpectSavesAndReloadsEqual(*m_map);
  ASSERT_TRUE(ApplyChangeRuinPrize(ruin, cash, nullptr, m_map.get(), kApply));
  EXPECT_EQ(Find<CKelRuin>(ruin)->GetItemId(), nullptr);
  EXPECT_EQ(Find<CKelItem>(prize), nullptr);
  const CKelmoraID noItem("G000IG0999");
  EXPECT_FALSE(ApplyChangeRuinPrize(ruin, cash, &noItem, m_map.get(), kCheck));
}
}
