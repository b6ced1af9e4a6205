/*
 * Sends a stack whose living leader is a rod planter against the rods of hostile owners. Evaluate
 * scores the rods that have a position by interest, influence and distance, and PlanPath and Act
 * leave the route, the reservation and the arrival to shared helpers.
 */
#include "ai/Actions/Fight/CAiActionAttackRod.h"

#include "Scenario/Features/CKelRod.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreAttackRod(CAiIsometric& manager, const CKelStack& stack, const CKelRod& rod)
{
  const CKelmoraID* owner = rod.GetOwnerId();
  // The null test must come first: a rod without owner skips the comparison with the player and is
  // judged by IsHostileOwner alone.
  if ((owner != nullptr && *owner == manager.Context().player) || !IsHostileOwner(manager, owner))
  {
    return CAiStackPlan::kRejected;
  }
  const int interest = Interest(manager, AiInterest::AttackRod);
  if (interest == 0)
  {
    return CAiStackPlan::kRejected;
  }
  const MapPosition cell = *rod.GetPosition();
  // Each unit of distance costs 3 points: interest 60, influence 20 and distance 10 give 60 + 20 -
  // 30 = 50.
  double score =
      interest + manager.Influence().GetInfluence(cell) - 3 * AiDistance(*stack.GetPosition(), cell);
  if (manager.IsReserved(*rod.GetId()))
  {
    // A reserved rod stays eligible at half the score, so 50 becomes 25.
    score *= 0.5;
  }
  if (OutcomeNow(manager, stack, *rod.GetId()) == CAiStackAction::kNothing)
  {
    return CAiStackPlan::kRejected;
  }
  return ToPriority(score);
}
}

void CAiActionAttackRod::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !StackLeaderIsRodPlanter(map, stack))
  {
    return;
  }
  for (const CKelRod* rod : AllRods(map))
  {
    // Both the candidate's cell and the score dereference the position, so a rod without one must
    // be skipped.
    if (rod->GetPosition() != nullptr)
    {
      // A rejected rod is handed over as well, with kRejected as its priority.
      plan.AddCandidate(new CAiActionAttackRod, *rod->GetId(), *rod->GetPosition(),
                        ScoreAttackRod(manager, stack, *rod));
    }
  }
}

bool CAiActionAttackRod::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return PlanAndReserve(manager, stack, candidate);
}

int CAiActionAttackRod::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
