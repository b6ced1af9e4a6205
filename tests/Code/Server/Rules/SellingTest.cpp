/*
 * Builds a small scenario with three sites, puts one new item into a stack, a village or a bag,
 * and checks whether CheckItemSellable lets player 1 sell it at a given site. A table gives the
 * item type, the holder, the site and the expected answer, and each row rebuilds the map, so no
 * row sees the item of an earlier one. A sale passes here only when player 1 owns the holder and
 * the site is a merchant in the site list.
 */
#include "CheckFixture.h"
#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "SiteFixtures.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Selling.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using zvtest::VisitorPlayer;

// A valuable of the sample data; the others come from the site fixtures.
const CKelmoraID kGem("G000IG0031");

// The cases pick their item's holder, so all of the fixture is open to them.
class Selling : public ::testing::Test
{
public:
  // Runs once through the test framework and again for each table row; assigning m_map destroys
  // the previous scenario, so pointers into it die here.
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_merchant = AddSite<CKelSiteMerchant>(1, true);
    // A merchant of the map that the site list does not hold, and a mage.
    m_unlisted = AddSite<CKelSiteMerchant>(2, false);
    // The mage is listed, so its refusal comes from the kind of site and not from a missing list
    // entry.
    m_mage = AddSite<CKelSiteMage>(3, true);
  }

  // Sites stand 4 cells apart, at x 4, 8 and 12 for numbers 1 to 3. The checks are EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  template <class Site> CKelmoraID AddSite(int number, bool listed)
  {
    const CKelmoraID id = zvtest::ScenarioId(zvtest::kVisitorScenario, "SI", number);
    auto* site = new Site(&id);
    EXPECT_TRUE(site->Setup(m_map.get(), "SITEISO", "SITEINTF", {4 * number, 44}));
    EXPECT_TRUE(m_map->InsertObject(site));
    if (listed)
    {
      EXPECT_TRUE(GetSiteList(m_map.get())->Add(nullptr, id));
    }
    return id;
  }

  // A new item of the type in the inventory of the stack, village or bag.
  CKelmoraID Give(const CKelmoraID& type, CKelInventory* inventory)
  {
    const CKelmoraID item = zvtest::AddItem(*m_map, type);
    EXPECT_TRUE(inventory->AddItem(nullptr, item, m_map.get()));
    return item;
  }
  CKelInventory* StackInventory(int number) const
  {
    const CKelmoraID id = zvtest::VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id)->GetInventory();
  }
  CKelInventory* VillageInventory(int number) const
  {
    const CKelmoraID id = zvtest::VisitorVillage(number);
    return FindObjectAs<CFortification>(m_map.get(), &id)->GetInventory();
  }
  CKelInventory* BagInventory()
  {
    const CKelmoraID id = zvtest::VisitorBag(1);
    return FindObjectAs<CKelBag>(m_map.get(), &id)->GetInventory();
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_merchant, m_unlisted, m_mage;
};

// Player 1 holds stack 1 and village 1; stack 2 is player 2's, village 2
// nobody's.
TEST_F(Selling, OnlyTheSellersOwnItemsToAListedMerchant)
{
  using Holder = std::function<CKelInventory*(Selling&)>;
  // Holders are functions because the table is built before each row's SetUp: a stored inventory
  // pointer would belong to a map already destroyed.
  const Holder ownStack = [](Selling& t) { return t.StackInventory(1); };
  const struct
  {
    const char* name;
    CKelmoraID type;
    Holder holder;
    // Index into the sites array of the loop: 0 the listed merchant, 1 the unlisted one, 2 the
    // mage.
    int site;
    bool sellable;
  } cases[] = {
      {"armour from the own stack", zvtest::ArmorItem(), ownStack, 0, true},
      {"a valuable from the own stack", kGem, ownStack, 0, true},
      {"a scroll from the own city", zvtest::ScrollItem(), [](Selling& t) { return t.VillageInventory(1); },
       0, true},
      {"from another player's stack", zvtest::ArmorItem(), [](Selling& t) { return t.StackInventory(2); }, 0,
       false},
      {"a valuable from an ownerless city", kGem, [](Selling& t) { return t.VillageInventory(2); }, 0, false},
      {"a valuable from a bag", kGem, [](Selling& t) { return t.BagInventory(); }, 0, false},
      {"to an unlisted merchant", zvtest::ArmorItem(), ownStack, 1, false},
      {"a valuable to an unlisted merchant", kGem, ownStack, 1, false},
      {"a valuable to a mage", kGem, ownStack, 2, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    const CKelmoraID item = Give(c.type, c.holder(*this));
    const CKelmoraID sites[] = {m_merchant, m_unlisted, m_mage};
    EXPECT_EQ(CheckItemSellable(m_map.get(), VisitorPlayer(1), item, sites[c.site]), c.sellable);
  }
  // An id that is a player's and not an item's is refused too.
  EXPECT_FALSE(CheckItemSellable(m_map.get(), VisitorPlayer(1), VisitorPlayer(1), m_merchant));
}
}
