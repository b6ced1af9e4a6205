#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Scenario/Features/CKelMission.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorPlayer;
using zvtest::VisitorRuin;
using zvtest::VisitorSite;

class SiteVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSiteVisitorScenario();
  }

  template <class T> T* Find(const CKelmoraID& id) const { return FindObjectAs<T>(m_map.get(), &id); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

using Stock = std::vector<std::pair<CKelmoraID, int>>;

Stock StockOf(const CKelSiteMerchant& merchant)
{
  Stock stock;
  for (const CKelSiteMerchant::StockEntry& entry : merchant.GetStock())
  {
    stock.emplace_back(entry.item, entry.count);
  }
  return stock;
}

// A merchant's stock through a sequence of sales and deliveries: one fewer
// per sale and the entry gone with the last, new items appended, counts
// capped at 9999; the scenario saves and loads back equal after each.
TEST_F(SiteVisitors, AMerchantsStockChanges)
{
  const CKelmoraID site = VisitorSite(1);
  const CKelmoraID stocked = zvtest::VisitorItemType();
  const CKelmoraID scroll = zvtest::VisitorItemOf(LItemCategory::L_SCROLL);
  struct Step
  {
    const char* name;
    std::function<bool()> apply;
    Stock after;
  };
  IKelmoraObjectMap* map = m_map.get();
  const std::vector<Step> steps = {
      {"one of two sold", [&] { return ApplyMerchantDelItem(site, stocked, map, kChange); }, {{stocked, 1}}},
      {"scrolls delivered",
       [&] { return ApplyMerchantAddItem(site, scroll, 5, map, kChange); },
       {{stocked, 1}, {scroll, 5}}},
      {"the last one sold", [&] { return ApplyMerchantDelItem(site, stocked, map, kChange); }, {{scroll, 5}}},
      {"scrolls past 9999",
       [&] { return ApplyMerchantAddItem(site, scroll, 9998, map, kChange); },
       {{scroll, 9999}}},
      {"a new item of 12000",
       [&] { return ApplyMerchantAddItem(site, stocked, 12000, map, kChange); },
       {{scroll, 9999}, {stocked, 9999}}},
  };
  const auto* merchant = Find<CKelSiteMerchant>(site);
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(step.apply());
    EXPECT_EQ(StockOf(*merchant), step.after);
    zvtest::ExpectSavesAndReloadsEqual(*m_map);
  }
  EXPECT_FALSE(ApplyMerchantDelItem(site, zvtest::VisitorItemOf(LItemCategory::L_WEAPON), map, kChange));
}

// The mage tower and the mercenary camp give up what they offer once.
TEST_F(SiteVisitors, SpellsAndMercenariesLeaveTheOffer)
{
  const CKelmoraID spell = zvtest::VisitorSpell(LSpellCategory::L_BOOST);
  ASSERT_TRUE(ApplyMageDelSpell(VisitorSite(2), spell, m_map.get(), kChange));
  EXPECT_TRUE(Find<CKelSiteMage>(VisitorSite(2))->GetSpells().empty());
  EXPECT_FALSE(ApplyMageDelSpell(VisitorSite(2), spell, m_map.get(), kCheck));

  const CKelmoraID unit = zvtest::VisitorLeaderType();
  ASSERT_TRUE(ApplyMercDelUnit(VisitorSite(3), unit, m_map.get(), kChange));
  EXPECT_TRUE(Find<CKelSiteMercs>(VisitorSite(3))->GetUnits().empty());
  EXPECT_FALSE(ApplyMercDelUnit(VisitorSite(3), unit, m_map.get(), kCheck));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// A site of any kind, listed or not, takes a visiter, and a null one clears it.
TEST_F(SiteVisitors, TheVisiterIsSetAndCleared)
{
  const CKelmoraID player = VisitorPlayer(3);
  for (int number : {1, 2, 3, 5})
  {
    SCOPED_TRACE(number);
    const auto* site = Find<CKelSite>(VisitorSite(number));
    ASSERT_TRUE(ApplyChangeSiteVisitState(VisitorSite(number), &player, m_map.get(), kChange));
    ASSERT_NE(site->GetVisiterId(), nullptr);
    EXPECT_EQ(*site->GetVisiterId(), player);
    zvtest::ExpectSavesAndReloadsEqual(*m_map);
    ASSERT_TRUE(ApplyChangeSiteVisitState(VisitorSite(number), nullptr, m_map.get(), kChange));
    EXPECT_EQ(site->GetVisiterId(), nullptr);
  }
}

// A ruin is looted once: the check refuses a second looter, so the change
// pass never meets the ruin's own refusal; clearing the looter opens it
// again. The looted picture follows.
TEST_F(SiteVisitors, ARuinIsLootedOnce)
{
  const CKelmoraID id = VisitorRuin(1);
  const CKelmoraID first = VisitorPlayer(1);
  const CKelmoraID second = VisitorPlayer(3);
  const auto* ruin = Find<CKelRuin>(id);
  ASSERT_TRUE(ApplyChangeRuinLootState(id, &first, m_map.get(), kChange));
  ASSERT_NE(ruin->GetLooterId(), nullptr);
  EXPECT_EQ(*ruin->GetLooterId(), first);
  EXPECT_STREQ(ruin->GetImage(), ruin->GetLootedImage());
  zvtest::ExpectSavesAndReloadsEqual(*m_map);

  EXPECT_FALSE(ApplyChangeRuinLootState(id, &second, m_map.get(), kCheck));
  EXPECT_FALSE(ApplyChangeRuinLootState(id, &second, m_map.get(), kChange));
  EXPECT_EQ(*ruin->GetLooterId(), first);

  ASSERT_TRUE(ApplyChangeRuinLootState(id, nullptr, m_map.get(), kChange));
  EXPECT_EQ(ruin->GetLooterId(), nullptr);
  EXPECT_STREQ(ruin->GetImage(), ruin->GetNormalImage());
  ASSERT_TRUE(ApplyChangeRuinLootState(id, &second, m_map.get(), kChange));
  EXPECT_EQ(*ruin->GetLooterId(), second);
}

// The ruin that the mission tells a player to loot keeps its state; the
// other ruins do not.
TEST_F(SiteVisitors, TheMissionsRuinKeepsItsLootState)
{
  const CKelmoraID target = VisitorRuin(2);
  GetMission(m_map.get())->Set(LObjectiveCategory::L_LOOT_RUIN, &target, 0);
  const CKelmoraID player = VisitorPlayer(1);
  EXPECT_FALSE(ApplyChangeRuinLootState(target, nullptr, m_map.get(), kChange));
  EXPECT_NE(Find<CKelRuin>(target)->GetLooterId(), nullptr);
  EXPECT_TRUE(ApplyChangeRuinLootState(VisitorRuin(1), &player, m_map.get(), kChange));
}

// Visits are a set: a second visit of a player adds nothing.
TEST_F(SiteVisitors, ARuinRecordsEachVisitorOnce)
{
  const CKelmoraID id = VisitorRuin(1);
  const auto* ruin = Find<CKelRuin>(id);
  for (int player : {1, 3, 1})
  {
    ASSERT_TRUE(ApplyRuinAddVisiter(id, VisitorPlayer(player), m_map.get(), kChange));
  }
  EXPECT_EQ(ruin->GetVisitors().Size(), 2U);
  EXPECT_TRUE(ruin->IsVisitedBy(VisitorPlayer(1)));
  EXPECT_TRUE(ruin->IsVisitedBy(VisitorPlayer(3)));
  EXPECT_FALSE(ruin->IsVisitedBy(VisitorPlayer(2)));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}
}
