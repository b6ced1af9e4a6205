/*
 * Helpers for the time around a fight: casting spells from a budget, logging the chances and
 * charging the budget for what left the bank.
 */
#include "ai/Actions/Base/AiSpellHelp.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Managers/CAiSpellCast.h"
#include "ai/Player/CAiContext.h"

#include <utility>

void TryHelpingSpells(CAiIsometric& manager, const CKelStack& stack, const MapPosition& target,
                      std::vector<const LSpellCategory*> categories, CCurrency* budget, bool sortByLevel)
{
  // Shuffles from the back, swapping each place with a random one at or before it, which relies on
  // Random(i) staying within 0 to i - 1. Lists of none or one skip the loop.
  for (std::size_t i = categories.size(); i > 1; --i)
  {
    std::swap(categories[i - 1], categories[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
  }
  TryCastCategories(budget, manager.Context(), &stack, target, categories, sortByLevel);
}

void LogWinningChance(CAiIsometric& manager, double chance)
{
  manager.Context().logs->Write("\t\twinning chances are evaluated at %d%%", static_cast<int>(chance * 100));
}

void SpendBankLoss(CAiIsometric& manager, const CCurrency& before, CCurrency* budget)
{
  CCurrency lost = before;
  // A bank of 500 before and 380 now takes 120 off the budget.
  lost -= PlayerBank(manager.Context());
  Spend(budget, lost);
}
