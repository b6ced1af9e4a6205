/*
 * Small shared functions that turn attitudes, objectives, hostility and remembered outcomes into a
 * score and then an integer priority. Scores stay doubles while they are built up, and ToPriority
 * makes the one conversion at the end. VisitPriority joins the memory lookups with that
 * conversion.
 */
#include "ai/Actions/Base/AiScoreTerms.h"

#include "Base/CCurrency.h"
#include "Scenario/Features/IKelObjective.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/CAiStackAction.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <climits>
#include <cmath>

int Interest(const CAiIsometric& manager, AiInterest interest)
{
  const CAiAttitudes* attitudes = manager.Context().Attitudes();
  return attitudes != nullptr ? attitudes->GetInterest(interest) : 0;
}

double WithObjective(const CAiIsometric& manager, double base, const IKelObjective* target)
{
  if (target != nullptr && target->IsObjective())
  {
    // The interest is a percentage: at 150 a base of 200 becomes 300, at 40 it becomes 80. Without
    // attitudes the interest is 0, and so is an objective's score.
    return base * (Interest(manager, AiInterest::ObjectiveShare) * 0.01);
  }
  return base;
}

MapPosition StackPlace(const CAiIsometric& manager, const CKelStack& stack)
{
  return StackCellForDistance(manager.Context().map, *stack.GetId());
}

bool IsHostileOwner(const CAiIsometric& manager, const CKelmoraID* owner)
{
  // A missing owner is settled first, so HostilityFactor is asked only about a real one; every
  // factor but 0 counts as hostile.
  return owner == nullptr || HostilityFactor(manager.Context().map, manager.Context().player, owner) != 0;
}

int OutcomeNow(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target)
{
  return manager.Memory().Lookup(*stack.GetId(), target, manager.Context().turn);
}

int OutcomeBefore(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target)
{
  return manager.Memory().LookupPrevious(*stack.GetId(), target, manager.Context().turn);
}

int ToPriority(double score)
{
  // NaN fails every comparison, so it would pass both range tests below and reach the cast, which
  // is undefined for NaN and for values outside int.
  if (std::isnan(score))
  {
    // A score that could not be computed rejects the target.
    return INT_MIN;
  }
  if (score <= INT_MIN + 1.0)
  {
    // Kept one above the value that rejects a target.
    return INT_MIN + 1;
  }
  if (score >= INT_MAX)
  {
    return INT_MAX;
  }
  return static_cast<int>(std::trunc(score));
}

void Spend(CCurrency* budget, const CCurrency& amount)
{
  // A budget that falls short is cleared whole, so it never goes below zero.
  if (budget->IsAnyLess(amount))
  {
    budget->Clear();
    return;
  }
  *budget -= amount;
}

int VisitPriority(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target, double score,
                  std::initializer_list<int> rejectedNow)
{
  const int now = OutcomeNow(manager, stack, target);
  if (std::find(rejectedNow.begin(), rejectedNow.end(), now) != rejectedNow.end())
  {
    return CAiStackPlan::kRejected;
  }
  // A score of 80 becomes 100 here. A negative score moves further down instead, from -80 to -100.
  if (OutcomeBefore(manager, stack, target) == CAiStackAction::kOnTheWay)
  {
    score *= 1.25;
  }
  return ToPriority(score);
}
