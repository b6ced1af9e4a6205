/*
 * Keeps gold amounts within their limits by plain integer arithmetic, without any state.
 */
#include "Popups/Diplomacy/Rules/GoldAmounts.h"

#include "Base/CCurrency.h"
#include "Scenario/Players/CKelPlayer.h"

#include <algorithm>
#include <cstdint>

int PriceAmount(int requested, int maximum)
{
  // The lower limit is applied last and wins: a request of 80 with a maximum of 30 gives 50.
  return std::max(std::min(requested, maximum), kGoldStep);
}

int GiftStep(int giftUnit)
{
  return giftUnit > 0 ? giftUnit : kGoldStep;
}

int GiftAmount(int requested, int gold, int giftUnit)
{
  const int amount = std::clamp(requested, 0, std::max(gold, 0));
  // Integer division drops the rest: 130 with a unit of 50 gives 100.
  return giftUnit > 0 ? amount / giftUnit * giftUnit : amount;
}

int StepAmount(int amount, int step, bool up)
{
  return up ? amount + step : std::max(amount - step, 0);
}

int PlayerGold(const CKelPlayer* player)
{
  return player != nullptr ? static_cast<std::int16_t>(player->GetBank().Get(0)) : 0;
}

bool CanPayPrice(int gold, int price)
{
  return gold >= price;
}
