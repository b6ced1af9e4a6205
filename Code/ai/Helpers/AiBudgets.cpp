#include "ai/Helpers/AiBudgets.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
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
    budget.Set(kind, static_cast<int>(percent * bank.Get(kind) * 0.01));
  }
  return budget;
}

int GrowPercent(int start, int turn, int sinceTurn, int cap)
{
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

CCurrency ComputeBudget(const CAiContext& context, int percent, const char* label)
{
  const CCurrency budget = PercentOfBank(PlayerBank(context), percent);
  char text[CCurrency::kTextSize];
  context.logs->Write("\n\t%s = %s", label, budget.ToString(text));
  return budget;
}

bool SavesForHealer(const CAiContext& context)
{
  if (PlayerOwnsBuildingOf(context.map, context.player, LBuildingCategory::L_HEAL))
  {
    return false;
  }
  const std::vector<CKelStack*> stacks = OwnStacks(context);
  if (std::all_of(stacks.begin(), stacks.end(),
                  [&context](const CKelStack* stack) { return stack->IsLeaderAlive(context.map); }))
  {
    return false;
  }
  std::vector<CKelmoraID> buildable;
  GetBuildableBuildings(&buildable, context.map, context.player);
  return std::any_of(buildable.begin(), buildable.end(),
                     [](const CKelmoraID& id)
                     { return IsBuildingOfCategory(id, LBuildingCategory::L_HEAL); });
}
