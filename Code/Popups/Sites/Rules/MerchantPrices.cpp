/*
 * Prices an item type for selling, wearing and buying from one shared reading of its gold value,
 * and pairs the sell and buy prices with the id of the text that tells them.
 */
#include "Popups/Sites/Rules/MerchantPrices.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Modifiers/CPercent.h"

namespace
{
// The gold of the type's value, read as the screens read amounts: 16 bits,
// signed.
int MerchantPricesGold(const IItem& type)
{
  const CCurrency* value = type.GetValue();
  // The cast keeps the low 16 bits, so an amount above 32767 would read as negative.
  return value != nullptr ? static_cast<std::int16_t>(value->Get(0)) : 0;
}
}

int CarriedSellPrice(const IItem& type, const CPercent& sellRatio)
{
  return sellRatio.Of(MerchantPricesGold(type));
}

int WornSellPrice(const IItem& type)
{
  // Whole division drops the remainder: 25 gold gives 12.
  return MerchantPricesGold(type) / 2;
}

int BuyPrice(const IItem& type)
{
  return MerchantPricesGold(type);
}

SMerchantFeedback SellFeedback(const IItem& type, bool sellable, const CPercent& sellRatio)
{
  if (!sellable)
    return SMerchantFeedback{"X005TA0346", 0};
  const LItemCategory* category = type.GetCategory();
  const bool valuable = category != nullptr && *category == LItemCategory::L_VALUABLE;
  return SMerchantFeedback{valuable ? "X005TA0589" : "X005TA0101", CarriedSellPrice(type, sellRatio)};
}

SMerchantFeedback BuyFeedback(const IItem& type, int playerGold)
{
  const int price = BuyPrice(type);
  // Gold equal to the price is enough: 100 against 100 picks the first text.
  return SMerchantFeedback{static_cast<std::int16_t>(playerGold) >= price ? "X005TA0100" : "X005TA0109",
                           price};
}
