/*
 * Sends a stack into the cities it is assigned to defend. Evaluate offers each fortification to
 * the plan, rejecting those without an assignment; the inherited planning and MoveIntoCity bring
 * the stack there, and Act strengthens it once it is inside.
 */
#include "ai/Actions/Cities/CAiActionDefendCity.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Actions/Cities/AiCityCare.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
// Staying in the assigned city (225) ranks above walking to another assigned one (150), so a
// defender in place is not drawn away by a second assignment.
constexpr int kDefendOwnPlace = 225;
constexpr int kDefendCityPriority = 150;
}

void CAiActionDefendCity::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (stack.IsLeaderIllusion(map))
  {
    return;
  }
  for (const CFortification* city : AllFortifications(map))
  {
    int priority = CAiStackPlan::kRejected;
    if (manager.HasDefenceAssignment(*stack.GetId(), *city->GetId()))
    {
      const bool already = city->GetStackId() != nullptr && *city->GetStackId() == *stack.GetId();
      priority = already ? kDefendOwnPlace : kDefendCityPriority;
    }
    plan.AddCandidate(new CAiActionDefendCity, *city->GetId(), GetFortificationCorner(*city->GetId(), map),
                      priority);
  }
}

bool CAiActionDefendCity::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return MoveIntoCity(manager, stack, candidate);
}

int CAiActionDefendCity::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  const int outcome = CheckArrival(manager.Context(), stack, candidate.targetCell, kAtFortification);
  // Every other outcome, kInsideAfterMeeting included, is handed back without exchange or healing.
  if (outcome != kInside)
  {
    return outcome;
  }
  // The exchange comes first, so that units taken over are in the group when it is healed.
  // CareInCity gets false because it would otherwise exchange a second time.
  ExchangeWithGarrison(manager.Context(), *stack.GetId(), candidate.targetId);
  CareInCity(manager, stack, candidate, candidate.targetId, false);
  return kCompleted;
}
