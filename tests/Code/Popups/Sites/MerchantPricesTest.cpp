/*
 * Checks the text and price a merchant shows for selling, buying and worn items. A stub item type
 * carries just a category and a gold value, which SellFeedback, BuyFeedback, CarriedSellPrice and
 * WornSellPrice turn into prices. Both tests load the global game data before they build such an
 * item.
 */
#include "Popups/Sites/Rules/MerchantPrices.h"
#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Modifiers/CPercent.h"
#include "ScenarioFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An item type of a category worth some gold.
class MerchantPricesItem : public IItem
{
public:
  // The category is kept by reference, so it must outlive the item; the tests pass the static
  // LItemCategory members. The gold goes in as amount 0 of the cleared currency.
  MerchantPricesItem(const LItemCategory& category, int gold) : m_category(category)
  {
    m_value.Clear();
    m_value.Set(0, gold);
  }
  const CKelmoraID* GetId() const override { return &m_id; }
  const LItemCategory* GetCategory() const override { return &m_category; }
  const char* GetName() const override { return "Amber Ring"; }
  const char* GetDescription() const override { return ""; }
  const char* GetImageId() const override { return ""; }
  const CCurrency* GetValue() const override { return &m_value; }
  IItemExtension* GetExtension(ItemInterface) override { return nullptr; }
  void Link(const CGlobalData&) override {}

private:
  CKelmoraID m_id;
  const LItemCategory& m_category;
  CCurrency m_value;
};
}

// The price shown while an item of the stack is dragged is what the server
// pays: the gold value times the sell ratio, nothing at a ratio of 0.
TEST(MerchantPrices, TheSellPreviewShowsWhatTheServerPays)
{
  // The item categories are those of the sample game data.
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  struct Case
  {
    const char* what;
    const LItemCategory& category;
    int gold;
    int ratio;
    bool sellable;
    std::string text;
    int price;
  };
  // Fractions are dropped: 75 at a ratio of 50 is 37.5 and shows 37. The category changes the
  // text, not the price, as the valuable at the same 75 and 50 shows.
  const Case cases[] = {
      {"half of 75", LItemCategory::L_JEWEL, 75, 50, true, "X005TA0101", 37},
      {"a ratio of 0 pays nothing", LItemCategory::L_JEWEL, 75, 0, true, "X005TA0101", 0},
      {"a ratio of 0 on a dear item", LItemCategory::L_WEAPON, 900, 0, true, "X005TA0101", 0},
      {"the whole value", LItemCategory::L_ARMOR, 120, 100, true, "X005TA0101", 120},
      {"a valuable says so", LItemCategory::L_VALUABLE, 75, 50, true, "X005TA0589", 37},
      {"not sellable: no price", LItemCategory::L_JEWEL, 75, 50, false, "X005TA0346", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const MerchantPricesItem type(c.category, c.gold);
    const SMerchantFeedback feedback = SellFeedback(type, c.sellable, CPercent(c.ratio));
    EXPECT_EQ(feedback.textId, c.text);
    EXPECT_EQ(feedback.price, c.price);
    // CarriedSellPrice is not told whether the item is sellable, so it is compared only where the
    // feedback carries a real price and not the 0 of a refusal.
    if (c.sellable)
    {
      EXPECT_EQ(CarriedSellPrice(type, CPercent(c.ratio)), c.price);
    }
  }
}

TEST(MerchantPrices, BuyingNeedsTheWholePriceAndWornItemsShowHalf)
{
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  const MerchantPricesItem ring(LItemCategory::L_JEWEL, 75);
  struct Case
  {
    int gold;
    std::string text;
  };
  // The limit is inclusive: 75 gold buys the ring of 75, 74 does not.
  for (const Case& c :
       {Case{75, "X005TA0100"}, Case{76, "X005TA0100"}, Case{74, "X005TA0109"}, Case{0, "X005TA0109"}})
  {
    SCOPED_TRACE(c.gold);
    const SMerchantFeedback feedback = BuyFeedback(ring, c.gold);
    EXPECT_EQ(feedback.textId, c.text);
    // The full price is shown even when the player's gold falls short of it.
    EXPECT_EQ(feedback.price, 75);
  }
  // Half of 75, rounded down; no sell ratio is passed in.
  EXPECT_EQ(WornSellPrice(ring), 37);
}
