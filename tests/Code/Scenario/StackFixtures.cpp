/*
 * These helpers build a scenario for stack tests and then fill it with units, stacks and items. A
 * new object is put into the map and its id is added to the matching list, so code that looks up
 * an id and code that walks a list both find it. MakeStackScenario must come first, because the
 * other helpers expect its lists to exist.
 */
#include "StackFixtures.h"

#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"

#include <gtest/gtest.h>

namespace zvtest
{
// The list ids are taken from the scenario root, which the map scenario already holds. The human
// setup is copied from the undead one, so both share the scenario index and only number and lord
// differ. Each release() gives the object up to the map.
std::unique_ptr<CKelmoraScenarioMap> MakeStackScenario(int scenarioIndex, int side)
{
  auto map = MakeMapScenario(scenarioIndex, side, false);
  PlayerSetup undead;
  undead.scenarioIndex = scenarioIndex;
  undead.lord = SampleLord(LRaceCategory::L_UNDEAD, LLordCategory::L_MAGE);
  PlayerSetup human = undead;
  human.number = 2;
  human.lord = SampleLord(LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  map->InsertObject(MakePlayer(undead).release());
  map->InsertObject(MakePlayer(human).release());
  const CKelmoraScenario* root = RootOf(*map);
  map->InsertObject(new CKelUnitList(root->GetUnitListId()));
  map->InsertObject(new CKelStackList(root->GetStackListId()));
  map->InsertObject(new CKelItemList(root->GetItemListId()));
  map->InsertObject(new CFortificationList(root->GetFortificationListId()));
  map->InsertObject(new CKelBagList(root->GetBagListId()));
  return map;
}

// A type that also casts to a guardian is left out before the caller's test runs, so that test
// gets a leader pointer that is not null.
CKelmoraID FindLeaderType(const std::function<bool(IUsUnit*, IUsStackLeader*)>& test)
{
  return FindUnitType(
      [&](IUsUnit* type)
      {
        IUsStackLeader* leader = CastToStackLeader(type);
        return leader != nullptr && CastToGuardian(type) == nullptr && test(type, leader);
      });
}

CKelmoraID StackId(int scenarioIndex, int number)
{
  return ScenarioId(scenarioIndex, "KC", number);
}

CKelmoraID AddListedUnit(CKelmoraScenarioMap& map, int number, const CKelmoraID& typeId)
{
  const CKelmoraID id = *AddUnit(map, number, typeId)->GetId();
  EXPECT_TRUE(GetUnitList(&map)->Add(&map, id));
  return id;
}

// The leader is made first because Create takes its id, and the stack is in the map before Create
// runs. Stack 3 gets unit 103 as leader, so callers must keep their own unit numbers away from
// those. Failed steps are reported without stopping, and the stack is still returned.
CKelStack* AddStack(CKelmoraScenarioMap& map, int number, const CKelmoraID& leaderType,
                    const CKelmoraID* owner, MapPosition cell)
{
  const CKelmoraID leader = AddListedUnit(map, 100 + number, leaderType);
  const CKelmoraID id = StackId(map.GetScenarioId()->GetCategoryIndex(), number);
  auto* stack = new CKelStack(&id);
  EXPECT_TRUE(map.InsertObject(stack));
  EXPECT_TRUE(stack->Create(&map, leader, owner, cell));
  EXPECT_TRUE(GetStackList(&map)->Add(&map, id));
  return stack;
}

// The item list makes the id, so callers choose no number and learn the id from the result.
CKelmoraID AddItem(CKelmoraScenarioMap& map, const CKelmoraID& itemType)
{
  CKelItemList* list = GetItemList(&map);
  const CKelmoraID id = list->MakeNewId();
  auto* item = new CKelItem(&id);
  EXPECT_TRUE(item->SetType(&map, itemType));
  EXPECT_TRUE(map.InsertObject(item));
  EXPECT_TRUE(list->Add(&map, nullptr, id));
  return id;
}
}
