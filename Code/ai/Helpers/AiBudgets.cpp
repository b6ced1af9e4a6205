/*
 * Turns a percentage of a player's bank into a budget, currency by currency, and logs the result.
 * Two routes end in the same logged share: one starts from the whole bank, the other from the
 * hiring bank, which is lowered while the player saves for a healing building. The reserve behind
 * that saving is worked out afresh at each call from the map, so nothing is stored between calls.
 */
#include "ai/Helpers/AiBudgets.h"

#include "Data/Enums/Enumerations.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Income.h"
#include "Server/Rules/PlayerMeans.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <vector>

CCurrency PercentOfBank(const CCurrency& bank, int percent)
{
  CCurrency budget;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    // The product is formed in whole numbers first and truncated only at the end, toward zero: 33
    // percent of 50 is 16.5, so 16.
    budget.Set(kind, static_cast<int>(percent * bank.Get(kind) * 0.01));
  }
  return budget;
}

int GrowPercent(int start, int turn, int sinceTurn, int cap)
{
  // With start 20, sinceTurn 4 and cap 40, turn 6 gives 30 and turn 10 gives 50, cut to 40. With
  // sinceTurn 100, turn 1 gives -475, which falls below -100 and returns 20.
  const int value = std::min(start + 5 * (turn - sinceTurn), cap);
  return value < -100 ? start : value;
}

int SettlePercent(int previous, int value)
{
  return value >= -100 && value <= 100 ? value : previous;
}

CCurrency PlayerBank(const CAiContext& context)
{
  const CKelPlayer* player = context.Player();
  CCurrency bank;
  bank.Clear();
  return player != nullptr ? player->GetBank() : bank;
}

namespace
{
CCurrency LoggedShare(const CAiContext& context, const CCurrency& bank, int percent, const char* label)
{
  const CCurrency budget = PercentOfBank(bank, percent);
  char text[CCurrency::kTextSize];
  context.logs->Write("\n\t%s = %s", label, budget.ToString(text));
  return budget;
}
}

CCurrency ComputeBudget(const CAiContext& context, int percent, const char* label)
{
  return LoggedShare(context, PlayerBank(context), percent, label);
}

namespace
{
// The capital's share of the bank while the player has no healing building.
constexpr int kCapitalShareForHealer = 90;

// Each amount of the bank above the reserve, none below it.
CCurrency AboveReserve(const CCurrency& bank, const CCurrency& reserve)
{
  CCurrency above;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    above.Set(kind, std::max(bank.Get(kind) - reserve.Get(kind), 0));
  }
  return above;
}

// Each amount of the first, cut to the second.
CCurrency AtMost(const CCurrency& amounts, const CCurrency& limit)
{
  CCurrency cut;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    cut.Set(kind, std::min(amounts.Get(kind), limit.Get(kind)));
  }
  return cut;
}
}

std::optional<CCurrency> HealerReserve(const CAiContext& context)
{
  if (PlayerOwnsBuildingOf(context.map, context.player, LBuildingCategory::L_HEAL))
  {
    return std::nullopt;
  }
  const std::vector<CKelStack*> stacks = OwnStacks(context);
  // With no stacks the test holds as well, so no reserve is kept then.
  if (std::all_of(stacks.begin(), stacks.end(),
                  [&context](const CKelStack* stack) { return stack->IsLeaderAlive(context.map); }))
  {
    return std::nullopt;
  }
  std::vector<CKelmoraID> buildable;
  GetBuildableBuildings(&buildable, context.map, context.player);
  const auto healer =
      std::find_if(buildable.begin(), buildable.end(),
                   [](const CKelmoraID& id) { return IsBuildingOfCategory(id, LBuildingCategory::L_HEAL); });
  const TBuildingType* building = healer != buildable.end() ? FindBuildingType(*healer) : nullptr;
  if (building == nullptr)
  {
    return std::nullopt;
  }
  // The capital's share of this bank pays for the building.
  CCurrency reserve;
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    const int price = building->GetCost().Get(kind);
    // Rounded up so that the truncated 90 percent share still covers the price: a price of 500
    // gives 556, whose share is 500, while 555 would give only 499.
    reserve.Set(kind, (price * 100 + kCapitalShareForHealer - 1) / kCapitalShareForHealer);
  }
  return reserve;
}

bool SavesForHealer(const CAiContext& context)
{
  return HealerReserve(context).has_value();
}

CCurrency HiringBank(const CAiContext& context)
{
  const CCurrency bank = PlayerBank(context);
  const std::optional<CCurrency> reserve = HealerReserve(context);
  if (!reserve)
  {
    return bank;
  }
  // A single currency short of its reserve is enough to skip this branch, even when the others are
  // plentiful.
  if (!bank.IsAnyLess(*reserve))
  {
    return AboveReserve(bank, *reserve);
  }
  // Below the reserve, half a turn's income is hired: the army keeps
  // growing while the other half is saved.
  CCurrency half = ComputePlayerIncome(context.map, context.player);
  half /= 2;
  // The bank limits what the income promises: with half an income of 200 and 150 in the bank, 150
  // can be spent.
  return AtMost(half, bank);
}

CCurrency ComputeHiringBudget(const CAiContext& context, int percent, const char* label)
{
  return LoggedShare(context, HiringBank(context), percent, label);
}
