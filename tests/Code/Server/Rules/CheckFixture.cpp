/*
 * Changes a scenario map in place, adding units, stacks, items, buildings and spells or setting
 * money and level limits. Stack and player numbers are first turned into identifiers, by which the
 * objects are found. The functions that return a value report a failure with EXPECT and carry on;
 * the void ones use ASSERT, which leaves the helper but not the test that called it.
 */
#include "CheckFixture.h"

#include "StackFixtures.h"
#include "VisitorFixture.h"

#include "Base/CCurrency.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"

#include <gtest/gtest.h>

#include <string>

namespace zvtest
{
CKelmoraID AddSoldier(CKelmoraScenarioMap& map, int stack, int number, const CKelmoraID& typeId, int position)
{
  const CKelmoraID unitId = AddListedUnit(map, 200 + number, typeId);
  const CKelmoraID stackId = VisitorStack(stack);
  CKelStack* holder = FindObjectAs<CKelStack>(&map, &stackId);
  EXPECT_NE(holder, nullptr);
  // ASSERT cannot be used in a function that returns a value, so null is tested by hand. The
  // identifier is returned even if the unit got no place.
  if (holder != nullptr)
  {
    EXPECT_TRUE(holder->GetGroup()->AddUnit(nullptr, unitId, position, &map));
  }
  return unitId;
}

CKelStack* AddPlacedStack(CKelmoraScenarioMap& map, int number, const CKelmoraID& leaderType, int player,
                          const MapPosition& cell)
{
  const CKelmoraID ownerId = VisitorPlayer(player);
  // Player 0 is passed on as null, which leaves the stack without an owner.
  CKelStack* stack = AddStack(map, number, leaderType, player != 0 ? &ownerId : nullptr, cell);
  EXPECT_TRUE(GetKelmoraPlan(&map)->AddElement(stack));
  return stack;
}

CKelmoraID AddCarriedItem(CKelmoraScenarioMap& map, CKelStack& stack, const CKelmoraID& itemType)
{
  const CKelmoraID item = AddItem(map, itemType);
  EXPECT_TRUE(stack.GetInventory()->AddItem(nullptr, item, &map));
  return item;
}

void SetBank(CKelmoraScenarioMap& map, int player, const char* bank)
{
  const CKelmoraID playerId = VisitorPlayer(player);
  CKelPlayer* owner = FindObjectAs<CKelPlayer>(&map, &playerId);
  ASSERT_NE(owner, nullptr);
  // Amounts left out are zero.
  std::string text = bank;
  // Appends each missing kind at the end: "G0010:E0005" becomes "G0010:E0005:R0000:Y0000:W0000".
  // An empty text starts without a colon.
  for (const char kind : {'G', 'R', 'Y', 'E', 'W'})
  {
    if (text.find(kind) == std::string::npos)
    {
      text += std::string(text.empty() ? "" : ":") + kind + "0000";
    }
  }
  CCurrency amount;
  amount.Parse(text.c_str());
  ASSERT_TRUE(amount.IsValid()) << bank;
  ASSERT_TRUE(owner->SetBank(nullptr, amount));
}

void AddBuilding(CKelmoraScenarioMap& map, int player, const char* buildingId)
{
  CPlayerBuildings* held = GetPlayerBuildings(&map, VisitorPlayer(player));
  ASSERT_NE(held, nullptr);
  ASSERT_TRUE(held->Add(nullptr, CKelmoraID(buildingId)));
}

void AddKnownSpell(CKelmoraScenarioMap& map, int player, const char* spellId)
{
  const CKelmoraID playerId = VisitorPlayer(player);
  CPlayerKnownSpells* known = GetPlayerKnownSpells(FindObjectAs<CKelPlayer>(&map, &playerId), &map);
  ASSERT_NE(known, nullptr);
  ASSERT_TRUE(known->Add(nullptr, CKelmoraID(spellId)));
}

void SetLimits(CKelmoraScenarioMap& map, int maxSpell, int maxUnit, int maxLeader)
{
  CScenarioInfo* info = GetScenarioInfo(&map);
  ASSERT_NE(info, nullptr);
  // All four limits are set at once, so the city limit is read and handed back unchanged.
  ASSERT_TRUE(info->SetLimits(maxSpell, maxUnit, maxLeader, info->GetMaxCity()));
}
}
