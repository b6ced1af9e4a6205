/*
 * Fills a scenario map with sites, ruins, a rod and crystals for tests. Each group takes its list
 * identifier from the root, builds objects under identifiers with the map's scenario index, enters
 * them in the list and puts both objects and list into the map. The root must therefore be in the
 * map with its container identifiers set. Sites, ruins and crystals are not added in ascending
 * number, so insertion order and sorted order differ.
 */
#include "SiteFixtures.h"

#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Base/CCurrency.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Units/CKelUnit.h"

#include <gtest/gtest.h>

#include <memory>

namespace zvtest
{
CKelmoraID ArmorItem()
{
  return CKelmoraID("G000IG0001");
}

CKelmoraID WeaponItem()
{
  return CKelmoraID("G000IG0004");
}

CKelmoraID HealPotionItem()
{
  return CKelmoraID("G000IG0006");
}

CKelmoraID ScrollItem()
{
  return CKelmoraID("G000IG0026");
}

template <class Site>
Site* AddSite(CKelmoraScenarioMap& map, CKelSiteList& list, int number, const MapPosition& at)
{
  const int s = map.GetScenarioId()->GetCategoryIndex();
  const CKelmoraID id = ScenarioId(s, "SI", number);
  auto site = std::make_unique<Site>(&id);
  EXPECT_TRUE(site->Setup(&map, "SITEISO", "SITEINTF", at));
  site->GetTitleText()->SetAll("Site", "Ort", "Lieu");
  EXPECT_TRUE(list.Add(nullptr, id));
  // Taken before release empties the unique_ptr. Callers use the returned pointer to go on filling
  // the site and must not delete it.
  Site* added = site.get();
  EXPECT_TRUE(map.InsertObject(site.release()));
  return added;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A new site type needs its own line.
template CKelSiteMerchant* AddSite<CKelSiteMerchant>(CKelmoraScenarioMap&, CKelSiteList&, int,
                                                     const MapPosition&);
template CKelSiteMage* AddSite<CKelSiteMage>(CKelmoraScenarioMap&, CKelSiteList&, int, const MapPosition&);
template CKelSiteMercs* AddSite<CKelSiteMercs>(CKelmoraScenarioMap&, CKelSiteList&, int, const MapPosition&);
template CKelSiteTrainer* AddSite<CKelSiteTrainer>(CKelmoraScenarioMap&, CKelSiteList&, int,
                                                   const MapPosition&);

namespace
{
void AddSites(CKelmoraScenarioMap& map)
{
  const int s = map.GetScenarioId()->GetCategoryIndex();
  const CKelmoraScenario* root = RootOf(map);
  // The list stays local until all four sites are entered and goes into the map last, since
  // release leaves this pointer null.
  auto sites = std::make_unique<CKelSiteList>(root->GetSiteListId());
  auto* merchant = AddSite<CKelSiteMerchant>(map, *sites, 3, {20, 4});
  EXPECT_TRUE(merchant->AddBuyCategory(nullptr, LItemCategory::L_POTION_HEAL));
  EXPECT_TRUE(merchant->AddBuyCategory(nullptr, LItemCategory::L_SCROLL));
  EXPECT_TRUE(merchant->AddItemCount(nullptr, ScrollItem(), 12));
  EXPECT_TRUE(merchant->AddItemCount(nullptr, ArmorItem(), 1));
  merchant->SetMission(nullptr, true);
  const CKelmoraID visiter = PlayerId(s, 2);
  merchant->SetVisiter(nullptr, &visiter);
  auto* mage = AddSite<CKelSiteMage>(map, *sites, 1, {24, 4});
  EXPECT_TRUE(mage->AddSpell(nullptr, CKelmoraID("G000SS0002")));
  EXPECT_TRUE(mage->AddSpell(nullptr, CKelmoraID("G000SS0001")));
  auto* mercs = AddSite<CKelSiteMercs>(map, *sites, 2, {28, 4});
  EXPECT_TRUE(mercs->AddUnit(nullptr, BigSoldier(), true));
  EXPECT_TRUE(mercs->AddUnit(nullptr, SmallSoldier(), false));
  AddSite<CKelSiteTrainer>(map, *sites, 4, {32, 4});
  map.InsertObject(sites.release());
}

void AddRuins(CKelmoraScenarioMap& map)
{
  const int s = map.GetScenarioId()->GetCategoryIndex();
  const CKelmoraScenario* root = RootOf(map);
  auto ruins = std::make_unique<CKelRuinList>(root->GetRuinListId());
  for (int number : {2, 1})
  {
    const CKelmoraID id = ScenarioId(s, "RU", number);
    auto ruin = std::make_unique<CKelRuin>(&id);
    // The number runs through the whole ruin: ruin 2 stands at {20, 20}, rewards item IM 2 and has
    // player 2 as visiter, while ruin 1 stands at {10, 20}.
    EXPECT_TRUE(ruin->Setup({10 * number, 20}, "Fallen Spire", "Old stones", "RUIN1", "RUIN1L"));
    CCurrency cash;
    cash.Parse("G0250:R0000:Y0010:E0000:W0000");
    const CKelmoraID item = ScenarioId(s, "IM", number);
    EXPECT_TRUE(ruin->SetReward(cash, &item));
    ruin->SetObjective(number == 1);
    EXPECT_TRUE(ruin->AddVisiter(nullptr, PlayerId(s, number)));
    // Only ruin 2 is looted and guarded. Player 1 becomes its second visiter and also its looter,
    // so the two ruins cover both states.
    if (number == 2)
    {
      const CKelmoraID looter = PlayerId(s, 1);
      EXPECT_TRUE(ruin->AddVisiter(nullptr, looter));
      EXPECT_TRUE(ruin->SetLooter(nullptr, &looter));
      // The guard is created first because the group is given its identifier, not the unit itself.
      CKelUnit* guard = AddUnit(map, 21, SmallSoldier());
      EXPECT_TRUE(ruin->GetGroup()->AddUnit(nullptr, *guard->GetId(), 3, &map));
    }
    EXPECT_TRUE(ruins->Add(nullptr, id));
    map.InsertObject(ruin.release());
  }
  map.InsertObject(ruins.release());
}

void AddRodsAndCrystals(CKelmoraScenarioMap& map)
{
  const int s = map.GetScenarioId()->GetCategoryIndex();
  const CKelmoraScenario* root = RootOf(map);
  auto rods = std::make_unique<CKelRodList>(root->GetRodListId());
  CKelmoraID rodId;
  // The list derives the rod's identifier from its position, so Setup below must be given the same
  // {14, 9}.
  rods->MakeRodId(&rodId, {14, 9});
  auto rod = std::make_unique<CKelRod>(&rodId);
  EXPECT_TRUE(rod->Setup(&map, PlayerId(s, 1), {14, 9}));
  // The rod enters the map before AddRod, which is given the map along with the identifier.
  map.InsertObject(rod.release());
  EXPECT_TRUE(rods->AddRod(&map, nullptr, rodId));
  map.InsertObject(rods.release());

  auto crystals = std::make_unique<CKelCrystalList>(root->GetCrystalListId());
  int number = 2;
  for (const LResourceType* resource : {&LResourceType::L_ORANGE, &LResourceType::L_GOLD})
  {
    // The number drops right after its use, so the position sees the lower one: crystal 2 stands
    // at {6, 30} and crystal 1 at {5, 30}.
    const CKelmoraID id = ScenarioId(s, "CR", number--);
    auto crystal = std::make_unique<CKelCrystal>(&id);
    EXPECT_TRUE(crystal->Setup(*resource, {5 + number, 30}));
    EXPECT_TRUE(crystals->Add(nullptr, id));
    map.InsertObject(crystal.release());
  }
  map.InsertObject(crystals.release());
}
}

// Meant for one call per map, since a second call would build the same identifiers again, such as
// those of ruin 1 and guard unit 21.
void AddSitesAndRuins(CKelmoraScenarioMap& map)
{
  AddSites(map);
  AddRuins(map);
  AddRodsAndCrystals(map);
}
}
