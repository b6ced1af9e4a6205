/*
 * Extends the visitor scenario with sites, ruins, a rod and magic, and finds spells and items of a
 * wanted category in the game data. MakeSiteVisitorScenario runs the basic builder first, because
 * the magic refers to its stacks and to the item stack 2 carries. New map elements get their
 * position before they are placed on the plan, which receives nothing but the element.
 */
#include "ObjectFixtures.h"
#include "SiteFixtures.h"
#include "VisitorFixture.h"

#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"

#include <gtest/gtest.h>

#include <memory>

namespace zvtest
{
namespace
{
void Place(CKelmoraScenarioMap* map, const IMapElement* element)
{
  EXPECT_TRUE(GetKelmoraPlan(map)->AddElement(element));
}

void AddSites(CKelmoraScenarioMap* map)
{
  CKelSiteList& sites = *GetSiteList(map);
  // AddSite is given the map and the list together and returns the site, which is then stocked and
  // placed.
  auto* merchant = AddSite<CKelSiteMerchant>(*map, sites, 1, {36, 36});
  EXPECT_TRUE(merchant->AddItemCount(nullptr, VisitorItemType(), 2));
  Place(map, merchant);
  auto* mage = AddSite<CKelSiteMage>(*map, sites, 2, {40, 36});
  EXPECT_TRUE(mage->AddSpell(nullptr, VisitorSpell(LSpellCategory::L_BOOST)));
  Place(map, mage);
  auto* mercs = AddSite<CKelSiteMercs>(*map, sites, 3, {36, 40});
  EXPECT_TRUE(mercs->AddUnit(nullptr, VisitorLeaderType(), false));
  Place(map, mercs);
  // Merchant 5 is not listed: it goes into a list of its own.
  const CKelmoraID otherList = ScenarioId(kVisitorScenario, "SL", 2);
  // This list is local, is not inserted into the map and is gone when the function returns.
  // Merchant 5 therefore stays as an object that the scenario's own list does not name, and it is
  // not placed on the plan either.
  CKelSiteList unlisted(&otherList);
  AddSite<CKelSiteMerchant>(*map, unlisted, 5, {44, 36});
}

// A null looter leaves the ruin unvisited and unlooted. Otherwise the player is entered as a
// visitor first and as the looter after that, so a looted ruin also counts as visited by the same
// player.
void AddRuin(CKelmoraScenarioMap* map, int number, const MapPosition& at, const CKelmoraID* looter)
{
  const CKelmoraID id = VisitorRuin(number);
  auto ruin = std::make_unique<CKelRuin>(&id);
  ASSERT_TRUE(ruin->Setup(at, "Hollow Keep", "Broken walls", "RUIN1", "RUIN1L"));
  if (looter != nullptr)
  {
    ASSERT_TRUE(ruin->AddVisiter(nullptr, *looter));
    ASSERT_TRUE(ruin->SetLooter(nullptr, looter));
  }
  ASSERT_TRUE(GetRuinList(map)->Add(nullptr, id));
  Place(map, ruin.get());
  // Ownership passes to the map in this last step; until then the unique_ptr frees the ruin if one
  // of the checks above returns early.
  ASSERT_TRUE(map->InsertObject(ruin.release()));
}

void AddRod(CKelmoraScenarioMap* map, int owner, const MapPosition& at)
{
  // The identifier is made from the cell, so the same position has to go into Setup as well. Tests
  // find the rod again by calling VisitorRod with that cell.
  const CKelmoraID id = VisitorRod(at);
  auto rod = std::make_unique<CKelRod>(&id);
  ASSERT_TRUE(rod->Setup(map, VisitorPlayer(owner), at));
  Place(map, rod.get());
  ASSERT_TRUE(map->InsertObject(rod.release()));
  // Here the list comes after the insertion, unlike for a ruin: AddRod is passed the map too, and
  // the rod can already be found there.
  ASSERT_TRUE(GetRodList(map)->AddRod(map, nullptr, id));
}

void AddMagic(CKelmoraScenarioMap* map)
{
  const CKelmoraID boost = VisitorSpell(LSpellCategory::L_BOOST);
  const CKelmoraID player = VisitorPlayer(1);
  const CKelmoraID stack = VisitorStack(1);
  // Stack 1 must exist with a leader, since the lookup is used without a check. The effect is tied
  // to the leader's unit identifier and not to the stack.
  const CKelmoraID leader = *FindObjectAs<CKelStack>(map, &stack)->GetLeaderId();
  ASSERT_TRUE(GetSpellEffects(map)->AddEffect(nullptr, leader, boost, player, CTurnNumber(5)));
  CKelSpellCast* casts = GetSpellCast(map);
  // The same player and spell are entered twice and differ only in the turn, 5 and 6, so a test
  // can tell entries apart by turn.
  ASSERT_TRUE(casts->AddSpellCast(nullptr, player, boost, CTurnNumber(5)));
  ASSERT_TRUE(casts->AddSpellCast(nullptr, player, boost, CTurnNumber(6)));
  const CKelmoraID carrier = VisitorStack(2);
  // Position 0 holds the single item that the basic scenario gives to stack 2.
  const CKelmoraID item = *FindObjectAs<CKelStack>(map, &carrier)->GetInventory()->GetItemAt(0);
  ASSERT_TRUE(casts->AddWandCast(nullptr, player, item, CTurnNumber(5)));
}
}

std::unique_ptr<CKelmoraScenarioMap> MakeSiteVisitorScenario()
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeVisitorScenario();
  AddSites(map.get());
  AddRuin(map.get(), 1, {36, 44}, nullptr);
  const CKelmoraID looter = VisitorPlayer(2);
  AddRuin(map.get(), 2, {40, 44}, &looter);
  AddRod(map.get(), 1, {44, 44});
  AddMagic(map.get());
  return map;
}

CKelmoraID VisitorSite(int number)
{
  return ScenarioId(kVisitorScenario, "SI", number);
}

CKelmoraID VisitorRuin(int number)
{
  return ScenarioId(kVisitorScenario, "RU", number);
}

CKelmoraID VisitorRod(MapPosition cell)
{
  // Built only for its category index, which carries the scenario. The cell takes the place of a
  // running number, so one cell gives one rod identifier.
  const CKelmoraID list = ScenarioId(kVisitorScenario, "RS", 1);
  return CKelmoraID::FromMapPosition(list.GetCategoryIndex(), CKelRod::kIdType, cell.x, cell.y);
}

CKelmoraID VisitorSpell(const LSpellCategory& category)
{
  for (const auto& [id, record] : *CGlobalData::Get()->GetSpells())
  {
    // The cast gives null for a record that is not a strategic spell, and such records are passed
    // over. Without a match the test fails and a default identifier is returned.
    const auto* spell = dynamic_cast<const TStrategicSpell*>(record);
    if (spell != nullptr && spell->GetCategory() == category)
    {
      return id;
    }
  }
  ADD_FAILURE() << "no sample spell of the category";
  return CKelmoraID();
}

CKelmoraID VisitorItemOf(const LItemCategory& category)
{
  const TItemTypeList& types = *CGlobalData::Get()->GetItemTypes();
  for (auto it = types.Begin(); it != types.End(); ++it)
  {
    const auto* item = dynamic_cast<const IItem*>(it->second);
    // An item type may come without a category, so the pointer is tested before the categories are
    // compared by value.
    if (item != nullptr && item->GetCategory() != nullptr && *item->GetCategory() == category)
    {
      return it->first;
    }
  }
  ADD_FAILURE() << "no sample item of the category";
  return CKelmoraID();
}
}
