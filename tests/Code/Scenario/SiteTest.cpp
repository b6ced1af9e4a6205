/*
 * These tests drive merchant, mage, mercenary and trainer sites, and the list that holds site ids,
 * without a scenario map. The fixture loads the game data before a test body runs. A typical test
 * sets a site up, changes its offer, writes it to a list of named fields and reads those fields
 * into a second object built with the same id. Damage is made by changing a stored field before
 * the read and looking for the reason in the error text. A site must be set up before it is
 * written, and an object that has been read refuses a second read.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "SiteFixtures.h"
#include "UnitFixtures.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

constexpr int kSiteScenario = 4;

// The scenario index is fixed, so the number alone tells the ids of this file apart.
CKelmoraID SiteId(int number)
{
  return zvtest::ScenarioId(kSiteScenario, "SI", number);
}

class Sites : public ::testing::Test
{
protected:
  // A fatal failure here keeps the test body from running, so no test goes on without the game
  // data.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // The fatal assertion needs a function that returns void. When it fails it leaves this helper
  // only, and the calling test goes on with a site that is not set up.
  template <class Site> static void MakeSite(Site* site)
  {
    ASSERT_TRUE(site->Setup(nullptr, "MERCH1", "MERCHI", MapPosition{6, 8}));
  }
};

// A refused Setup leaves the site unset, so the good call after it still works, while a Setup on a
// site already set up fails and changes nothing. Image names are cut to eight characters:
// "TRAINER12" is kept as "TRAINER1". The title and description come out as default texts, since
// Setup is given none.
TEST_F(Sites, SetupClearAndFootprint)
{
  const CKelmoraID id = SiteId(1);
  CKelSiteTrainer site(&id);
  EXPECT_FALSE(site.Setup(nullptr, nullptr, "INTF", {1, 1}));
  EXPECT_FALSE(site.IsSetUp());
  ASSERT_TRUE(site.Setup(nullptr, "TRAINER12", "INTF", {6, 8}));
  EXPECT_FALSE(site.Setup(nullptr, "OTHER", "INTF", {1, 1}));
  EXPECT_STREQ(site.GetTitle(), "Site Title");
  EXPECT_STREQ(site.GetDescription(), "Site Description");
  EXPECT_STREQ(site.GetIsoImage(), "TRAINER1");
  EXPECT_EQ(site.GetCategory(), LSiteCategory::L_TRAINER);
  // The far corner is the last covered cell, not the one after it: 6 + 2 = 8 and 8 + 2 = 10, a
  // footprint of 3 by 3 cells.
  EXPECT_EQ(site.GetFarCorner(), (MapPosition{8, 10}));
  struct Case
  {
    MapPosition cell;
    bool covered;
  };
  // The cells lie on the edges of the footprint: both corners are inside, x = 9 is one column past
  // it and y = 7 is one row before it.
  for (const Case& c : {Case{{6, 8}, true}, Case{{8, 10}, true}, Case{{9, 10}, false}, Case{{7, 7}, false}})
  {
    EXPECT_EQ(SiteCoversCell(c.cell, site), c.covered) << c.cell.x << "," << c.cell.y;
  }
  // Clearing takes the position away as well, so GetPosition gives null afterwards, and a site
  // that is not set up cannot be cleared again.
  EXPECT_TRUE(site.Clear(nullptr));
  EXPECT_FALSE(site.IsSetUp());
  EXPECT_EQ(site.GetPosition(), nullptr);
  EXPECT_FALSE(site.Clear(nullptr));
}

TEST_F(Sites, MerchantStockOperations)
{
  const CKelmoraID id = SiteId(2);
  CKelSiteMerchant merchant(&id);
  MakeSite(&merchant);
  // Only the scroll category is bought from here on. Adding it twice, adding a default-made
  // category and removing one that was never added are all refused without a change.
  ASSERT_TRUE(merchant.AddBuyCategory(nullptr, LItemCategory::L_SCROLL));
  EXPECT_FALSE(merchant.AddBuyCategory(nullptr, LItemCategory::L_SCROLL));
  EXPECT_FALSE(merchant.AddBuyCategory(nullptr, LItemCategory()));
  EXPECT_FALSE(merchant.RemoveBuyCategory(nullptr, LItemCategory::L_WAND));

  // Buying refuses what the merchant does not deal in, and no item type.
  EXPECT_FALSE(merchant.AddItem(nullptr, zvtest::WeaponItem()));
  EXPECT_FALSE(merchant.AddItem(nullptr, CKelmoraID("G000IG0999")));
  EXPECT_EQ(merchant.FindItem(zvtest::WeaponItem()), merchant.End());

  // Counts below 1 are refused; every count stops at 9999.
  EXPECT_FALSE(merchant.AddItemCount(nullptr, zvtest::ScrollItem(), 0));
  EXPECT_FALSE(merchant.AddItemCount(nullptr, zvtest::ScrollItem(), -5));
  // Reaching the limit is not an error: the AddItem that follows succeeds although the count stays
  // at 9999.
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::ScrollItem(), 9999));
  EXPECT_TRUE(merchant.AddItem(nullptr, zvtest::ScrollItem()));
  EXPECT_EQ(merchant.FindItem(zvtest::ScrollItem())->count, 9999);
  // AddItemCount does not look at the bought categories, so it accepts the weapon that AddItem has
  // just refused. A new entry goes to the end of the stock, which is why back() finds it.
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::WeaponItem(), 5));
  EXPECT_EQ(merchant.GetStock().back().count, 5);
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::ArmorItem(), 20000));
  EXPECT_EQ(merchant.GetStock().back().count, 9999);
  // One piece is taken and one added, 9999 - 1 + 1, which shows that the capped 20000 was stored
  // as 9999 and left no hidden surplus.
  EXPECT_TRUE(merchant.TakeItem(nullptr, zvtest::ArmorItem()));
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::ArmorItem(), 1));
  EXPECT_EQ(merchant.FindItem(zvtest::ArmorItem())->count, 9999);

  // Taking the last one removes the entry; taking what is not there fails.
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_TRUE(merchant.TakeItem(nullptr, zvtest::WeaponItem()));
  }
  EXPECT_EQ(merchant.FindItem(zvtest::WeaponItem()), merchant.End());
  EXPECT_FALSE(merchant.RemoveItem(nullptr, zvtest::WeaponItem()));
  // The scroll and armor entries are left, since only the weapon count reached zero.
  EXPECT_EQ(merchant.GetStock().size(), 2u);
}

TEST_F(Sites, MerchantBuyFlagsAndStockStream)
{
  const CKelmoraID id = SiteId(3);
  CKelSiteMerchant merchant(&id);
  MakeSite(&merchant);
  // The healing potion is the only potion category added, yet the stored form has a single flag
  // for potions. Reading therefore gives back more than was written: all four potion categories
  // are bought afterwards.
  ASSERT_TRUE(merchant.AddBuyCategory(nullptr, LItemCategory::L_POTION_HEAL));
  ASSERT_TRUE(merchant.AddBuyCategory(nullptr, LItemCategory::L_VALUABLE));
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::HealPotionItem(), 3));
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::ScrollItem(), 1));
  merchant.SetMission(nullptr, true);
  const Fields stored = zvtest::WriteFields(&merchant);
  EXPECT_EQ(zvtest::FieldValue(stored, "BUY_POTION"), "1");
  EXPECT_EQ(zvtest::FieldValue(stored, "BUY_VALUE"), "1");
  // Stocking an item does not make the merchant buy its category, so the scroll in stock leaves
  // this flag at 0.
  EXPECT_EQ(zvtest::FieldValue(stored, "BUY_SCROLL"), "0");
  // The quantity counts entries and not pieces: three potions and one scroll make 2.
  EXPECT_EQ(zvtest::FieldValue(stored, "QTY_ITEM"), "2");

  CKelSiteMerchant read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  for (const LItemCategory* potion : {&LItemCategory::L_POTION_BOOST, &LItemCategory::L_POTION_HEAL,
                                      &LItemCategory::L_POTION_REVIVE, &LItemCategory::L_POTION_PERMANENT})
  {
    EXPECT_TRUE(read.BuysCategory(*potion)) << potion->GetText();
  }
  EXPECT_FALSE(read.BuysCategory(LItemCategory::L_SCROLL));
  EXPECT_TRUE(read.IsMission());
  ASSERT_EQ(read.GetStock().size(), 2u);
  EXPECT_EQ(read.GetStock()[0].item, zvtest::HealPotionItem());
  EXPECT_EQ(read.GetStock()[0].count, 3);
  EXPECT_EQ(read.GetStock()[1].item, zvtest::ScrollItem());
  // Setting up again clears the mission.
  CKelSiteMerchant fresh(&id);
  // The flag is set before Setup on purpose, as only then can the test see Setup reset it.
  fresh.SetMission(nullptr, true);
  MakeSite(&fresh);
  EXPECT_FALSE(fresh.IsMission());
}

TEST_F(Sites, DamagedSiteRecordsAreRefused)
{
  const CKelmoraID id = SiteId(4);
  CKelSiteMerchant merchant(&id);
  MakeSite(&merchant);
  // With a single stock entry there is one ITEM_ID and one ITEM_COUNT in the stored fields, so a
  // changed value can only concern this scroll.
  ASSERT_TRUE(merchant.AddItemCount(nullptr, zvtest::ScrollItem(), 7));
  const Fields stored = zvtest::WriteFields(&merchant);
  struct Case
  {
    const char* field;
    const char* value;
    const char* error; // part of the reason, or empty for a good read
  };
  // Reading is stricter than Setup about image names: nine characters are an error here instead of
  // being cut, and eight are the longest good name. Counts below 1 are refused, but one above the
  // limit is a good read.
  const Case cases[] = {
      {"IMG_ISO", "ABCDEFGHI", "IMG_ISO"},
      {"IMG_INTF", "12345678", ""},
      {"ITEM_ID", "G000IG0999", "SiteMerchant: Error streaming item 'G000IG0999'"},
      {"ITEM_COUNT", "0", "SiteMerchant: Invalid count '0'"},
      {"ITEM_COUNT", "-3", "SiteMerchant: Invalid count '-3'"},
      {"ITEM_COUNT", "20000", ""},
      {"QTY_ITEM", "-1", "QTY_ITEM"},
  };
  for (const Case& c : cases)
  {
    CKelSiteMerchant read(&id);
    const std::string error = zvtest::ReadFields(&read, zvtest::WithField(stored, c.field, c.value));
    // The good reads need their own comparison, because searching for an empty text succeeds in
    // any string and would let a real error pass.
    if (*c.error == '\0')
    {
      EXPECT_EQ(error, "") << c.field;
    }
    else
    {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.field << ": " << error;
    }
  }
  // A count above the most is read as the most.
  CKelSiteMerchant capped(&id);
  ASSERT_EQ(zvtest::ReadFields(&capped, zvtest::WithField(stored, "ITEM_COUNT", "20000")), "");
  EXPECT_EQ(capped.GetStock()[0].count, CKelSiteMerchant::kMaxItemCount);

  // A site is read only once, and written only when set up.
  zvtest::CMemoryStreamEnv again(stored);
  // The fields are the good ones, so the refusal comes from the earlier read into this same
  // object.
  EXPECT_FALSE(capped.Stream(nullptr, &again));
  CKelSiteMerchant empty(&id);
  zvtest::CMemoryStreamEnv writing;
  EXPECT_FALSE(empty.Stream(nullptr, &writing));
}

// The second spell is added first and is still first after the round trip, so a mage keeps the
// order of adding instead of sorting by id. A spell already offered is refused and does not move.
TEST_F(Sites, MageOffersEachSpellOnce)
{
  const CKelmoraID id = SiteId(5);
  CKelSiteMage mage(&id);
  MakeSite(&mage);
  const CKelmoraID one("G000SS0001");
  const CKelmoraID two("G000SS0002");
  EXPECT_TRUE(mage.AddSpell(nullptr, two));
  EXPECT_TRUE(mage.AddSpell(nullptr, one));
  EXPECT_FALSE(mage.AddSpell(nullptr, two));
  const Fields stored = zvtest::WriteFields(&mage);
  EXPECT_EQ(zvtest::FieldValue(stored, "QTY_SPELL"), "2");
  CKelSiteMage read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(read.GetSpells(), (std::vector<CKelmoraID>{two, one}));
  EXPECT_TRUE(read.RemoveSpell(nullptr, two));
  EXPECT_FALSE(read.RemoveSpell(nullptr, two));
  EXPECT_EQ(read.FindSpell(two), read.End());

  CKelSiteMage damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "SPELL_ID", "G000SS0999"))
                .find("SiteMage: Error streaming spell 'G000SS0999'"),
            std::string::npos);
}

TEST_F(Sites, MercenariesLeaveTheOfferSortedByNameThenLevel)
{
  // Every unit type of the data, taken in reverse id order.
  std::vector<CKelmoraID> types;
  const TGlobalTable* table = CGlobalData::GetInstance()->GetUnitTypes();
  // Types that do not cast to a soldier are passed over, because the order check below needs a
  // name and a level. The loop ends once eight are found, and inserting at the front is what
  // reverses them.
  for (auto it = table->Begin(); it != table->End() && types.size() < 8; ++it)
  {
    if (CastToSoldier(dynamic_cast<IUsUnit*>(it->second)) != nullptr)
    {
      types.insert(types.begin(), it->first);
    }
  }
  // Two types are used by index and one of them is removed later. With four, three remain, which
  // still gives two neighbouring pairs to compare.
  ASSERT_GE(types.size(), 4u);
  const CKelmoraID id = SiteId(6);
  CKelSiteMercs mercs(&id);
  MakeSite(&mercs);
  for (const CKelmoraID& type : types)
  {
    // Only the second type is marked unique, so the checks after the read can tell a kept flag
    // from one that is the same for all units.
    ASSERT_TRUE(mercs.AddUnit(nullptr, type, type == types[1]));
  }
  EXPECT_FALSE(mercs.AddUnit(nullptr, CKelmoraID("G000UU9999"), false));
  const Fields stored = zvtest::WriteFields(&mercs);
  CKelSiteMercs read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  ASSERT_EQ(read.GetUnits().size(), types.size());
  EXPECT_TRUE(read.FindUnit(types[1])->unique);
  EXPECT_FALSE(read.FindUnit(types[0])->unique);

  // The order is checked only after this removal; the test says nothing about the order before it.
  ASSERT_TRUE(read.RemoveUnit(nullptr, types[0]));
  EXPECT_FALSE(read.RemoveUnit(nullptr, types[0]));
  ASSERT_EQ(read.GetUnits().size(), types.size() - 1);
  const auto soldier = [](const CKelmoraID& type)
  {
    return CastToSoldier(
        dynamic_cast<IUsUnit*>(CGlobalData::GetInstance()->GetUnitTypes()->FindObject(type)));
  };
  // Comparing neighbours is enough to prove the whole order. Names are compared byte by byte, and
  // the level counts only when they are equal, where equal levels are allowed too.
  for (std::size_t i = 1; i < read.GetUnits().size(); ++i)
  {
    const IUsSoldier* before = soldier(read.GetUnits()[i - 1].unit);
    const IUsSoldier* after = soldier(read.GetUnits()[i].unit);
    const int names = std::strcmp(before->GetName(), after->GetName());
    EXPECT_TRUE(names < 0 || (names == 0 && before->GetLevel() <= after->GetLevel()))
        << before->GetName() << " / " << after->GetName();
  }

  CKelSiteMercs damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "UNIT_ID", "G000UU9999"))
                .find("SiteMerc: Error streaming unit 'G000UU9999'"),
            std::string::npos);
}

// Site 9 is added before site 2 but is written after it, so the list is stored in id order. The
// first field has the list's own id as its name and the number of sites as its value.
TEST_F(Sites, SiteListRefusesASiteTwice)
{
  const CKelmoraID listId = zvtest::ScenarioId(kSiteScenario, "SL", 0);
  CKelSiteList list(&listId);
  EXPECT_TRUE(list.Add(nullptr, SiteId(9)));
  EXPECT_TRUE(list.Add(nullptr, SiteId(2)));
  EXPECT_FALSE(list.Add(nullptr, SiteId(9)));
  const Fields stored = zvtest::WriteFields(&list);
  EXPECT_EQ(stored,
            (Fields{{IdText(listId), "2"}, {"SITE_ID", IdText(SiteId(2))}, {"SITE_ID", IdText(SiteId(9))}}));
  CKelSiteList read(&listId);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(read.GetCount(), 2);
  EXPECT_NE(read.Find(SiteId(9)), read.End());
  CKelSiteList twice(&listId);
  // The count of 2 agrees with the two entries, which leaves the repeated id as the only damage.
  const Fields duplicate = {
      {IdText(listId), "2"}, {"SITE_ID", IdText(SiteId(2))}, {"SITE_ID", IdText(SiteId(2))}};
  EXPECT_NE(
      zvtest::ReadFields(&twice, duplicate).find("SiteList: Duplicate site '" + IdText(SiteId(2)) + "'"),
      std::string::npos);
}
}
