/*
 * Drives a stack led by a living summon at visible hostile stacks. Scoring weighs interest,
 * objective and distance but no chance of winning, so a stronger target is not held against it.
 * Only Act is overridden here; planning and moving come from the base class.
 */
#include "ai/Actions/Fight/CAiActionWithSummon.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreWithSummon(CAiIsometric& manager, const CKelStack& stack, const CKelStack& target,
                    const MapPosition& cell)
{
  const CAiContext& context = manager.Context();
  const CKelmoraID* owner = target.GetOwnerId();
  // Own, invisible and non-hostile stacks are rejected here, not in Evaluate, which submits a
  // candidate for each stack on the map.
  if ((owner != nullptr && *owner == context.player) || target.IsInvisible() ||
      !IsHostileOwner(manager, owner))
  {
    return CAiStackPlan::kRejected;
  }
  double score = WithObjective(manager, Interest(manager, AiInterest::Stacks), &target);
  if (owner == nullptr || !context.blocking.GetCount(*target.GetId()))
  {
    // Only an owned stack that blocks the way keeps the full score. Halving before the distance is
    // taken off makes distance tell more: from 80 at distance 10, a blocker gets 80 - 30 = 50,
    // another stack 40 - 30 = 10.
    score *= 0.5;
  }
  score -= 3 * AiDistance(StackPlace(manager, stack), cell);
  // An outcome of kNothing rejects the target whatever it scored.
  if (OutcomeNow(manager, stack, *target.GetId()) == CAiStackAction::kNothing)
  {
    return CAiStackPlan::kRejected;
  }
  return ToPriority(score);
}
}

void CAiActionWithSummon::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_SUMMON) ||
      !HasDamageDealer(map, *stack.GetId()))
  {
    return;
  }
  for (const CKelStack* target : AllStacks(map))
  {
    const MapPosition cell = *target->GetPosition();
    plan.AddCandidate(new CAiActionWithSummon, *target->GetId(), cell,
                      ScoreWithSummon(manager, stack, *target, cell));
  }
}

int CAiActionWithSummon::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
