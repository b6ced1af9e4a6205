#pragma once

#include <cstdint>

class CPercent;
class IItem;

// What the merchant screen tells the player while an item is dragged: the
// text to show and the price in it.
struct SMerchantFeedback
{
  const char* textId;
  int price;
};

// The gold the merchant pays for a carried item of the type: its gold value
// times the sell ratio, as the server pays it (nothing at a ratio of 0).
int CarriedSellPrice(const IItem& type, const CPercent& sellRatio);
// The price shown for an item the leader wears: half its gold value.
int WornSellPrice(const IItem& type);
// The gold value of the type, as the merchant asks it.
int BuyPrice(const IItem& type);
// Selling a carried item: refused, a valuable, or any other item.
SMerchantFeedback SellFeedback(const IItem& type, bool sellable, const CPercent& sellRatio);
// Buying: within the player's gold or beyond it.
SMerchantFeedback BuyFeedback(const IItem& type, int playerGold);
