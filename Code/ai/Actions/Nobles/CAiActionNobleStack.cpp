/*
 * Lets a stack led by a living noble weigh other stacks on the map as targets. Evaluate adds a
 * candidate for each stack at that stack's own position, and the scoring function marks the
 * unsuitable ones with kRejected. The score starts from the general interest in stacks, is raised
 * for the first blocker and for owned targets, and then takes in influence, distance and the path
 * outcome. Act returns what ArrivedNextTo reports.
 */
#include "ai/Actions/Nobles/CAiActionNobleStack.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/NobleActions.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreNobleStack(CAiIsometric& manager, const CKelStack& stack, const CKelStack& target)
{
  const CAiContext& context = manager.Context();
  const CKelmoraID* owner = target.GetOwnerId();
  // The loop in Evaluate does not filter, so the player's own stacks are turned away here, as are
  // invisible ones and those inside another object.
  if ((owner != nullptr && *owner == context.player) || target.IsInvisible() ||
      target.GetInsideId() != nullptr)
  {
    return CAiStackPlan::kRejected;
  }
  // Being first in the blocking list lifts the ban on summoned leaders below and also raises the
  // score.
  const bool firstBlocker = context.blocking.First() == *target.GetId();
  if ((StackLeaderKind(context.map, target) == AiLeaderKind::Summoned && !firstBlocker) ||
      !IsHostileOwner(manager, owner))
  {
    return CAiStackPlan::kRejected;
  }
  double score = Interest(manager, AiInterest::Stacks);
  if (firstBlocker)
  {
    score *= 1.4;
  }
  score = WithObjective(manager, score, &target);
  if (owner != nullptr)
  {
    // The factors build on each other: an interest of 20 becomes 28 for the first blocker and 42
    // with an owner, if WithObjective adds nothing in between.
    score *= 1.5;
  }
  NobleActionSet actions;
  // A rod planter is refused when a duel is the one possible action. The size is tested first, so
  // the set's first element is read only when there is one.
  if (!GetPossibleNobleActions(context.map, context.player, *target.GetId(), &actions) ||
      (StackLeaderIsRodPlanter(context.map, target) && actions.size() == 1 &&
       *actions.begin() == LNobleActionCat::L_DUEL))
  {
    return CAiStackPlan::kRejected;
  }
  const MapPosition cell = *target.GetPosition();
  // Added after the factors above, so influence and distance are not multiplied by 1.4 or 1.5.
  score += manager.Influence().GetInfluence(cell) - 3 * AiDistance(*stack.GetPosition(), cell);
  const int now = OutcomeNow(manager, stack, *target.GetId());
  if (now == CAiStackAction::kNothing || now == CAiStackAction::kArrived || now == CAiStackAction::kStopped)
  {
    return CAiStackPlan::kRejected;
  }
  if (OutcomeBefore(manager, stack, *target.GetId()) == CAiStackAction::kOnTheWay)
  {
    score *= 1.1;
  }
  return ToPriority(score);
}
}

void CAiActionNobleStack::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_NOBLE))
  {
    return;
  }
  for (const CKelStack* target : AllStacks(map))
  {
    plan.AddCandidate(new CAiActionNobleStack, *target->GetId(), *target->GetPosition(),
                      ScoreNobleStack(manager, stack, *target));
  }
}

int CAiActionNobleStack::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
