/*
 * Offers a stack led by a leader or noble the choice to remain inside, scored by the room left in
 * its group or, when there is none, by its wounds. The candidate targets the stack itself at its
 * own position, so planning and moving have nothing to do and Act goes straight to CareInCity.
 */
#include "ai/Actions/Cities/CAiActionStayInside.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Actions/Cities/AiCityCare.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

void CAiActionStayInside::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (stack.GetInsideId() == nullptr ||
      !(LeaderIs(map, stack, LUnitCategory::L_LEADER) || LeaderIs(map, stack, LUnitCategory::L_NOBLE)))
  {
    return;
  }
  const int interest = Interest(manager, AiInterest::HireUnits);
  const int free = FreeCapacity(map, stack);
  const int missing = MissingHitPoints(map, stack.GetGroup());
  double worth = 0.0;
  if (free > 0)
  {
    // Free room takes precedence over wounds: with interest 10 and 2 free places the worth is 3 *
    // 10 = 30, and 29 goes to ToPriority.
    worth = (free + 1) * interest;
  }
  else if (missing >= 1)
  {
    // With no free place, 40 missing hit points and interest 10 give 20 + 10 = 30. A full and
    // unhurt group gets no candidate.
    worth = 0.5 * missing + interest;
  }
  else
  {
    return;
  }
  plan.AddCandidate(new CAiActionStayInside, *stack.GetId(), *stack.GetPosition(), ToPriority(worth - 1));
}

bool CAiActionStayInside::PlanPath(CAiIsometric& /*manager*/, CKelStack& /*stack*/,
                                   CAiCandidate& /*candidate*/)
{
  return true;
}

bool CAiActionStayInside::Move(CAiIsometric& /*manager*/, CKelStack& /*stack*/, CAiCandidate& /*candidate*/)
{
  return true;
}

int CAiActionStayInside::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  // The inside id is tested again because it is dereferenced below.
  if (stack.GetInsideId() == nullptr)
  {
    return kOnTheWay;
  }
  const CKelmoraID city = *stack.GetInsideId();
  CareInCity(manager, stack, candidate, city, true);
  return kCompleted;
}
