#include "ai/Helpers/AiBudgets.h"

#include "Scenario/Players/CKelPlayer.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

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
