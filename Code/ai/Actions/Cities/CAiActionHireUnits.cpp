/*
 * Sends a stack with room in its group to one of the player's own cities to take units from the
 * garrison. Evaluate admits only certain living leaders and scores each fortification by free
 * places, distance and what the garrison offers. The walk is the shared MoveIntoCity, and Act
 * makes the exchange only when the stack is really inside.
 */
#include "ai/Actions/Cities/CAiActionHireUnits.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Actions/Cities/AiCityCare.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
bool GarrisonHoldsSmallUnit(const IKelmoraObjectMap* map, const CFortification& city)
{
  const CKelUnitGroupFortification* garrison = city.GetGroup();
  for (int i = 0; garrison != nullptr && i < garrison->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, garrison->GetUnitId(i));
    if (unit != nullptr && unit->IsSmall())
    {
      return true;
    }
  }
  return false;
}

int ScoreHireUnits(CAiIsometric& manager, const CKelStack& stack, const CFortification& city)
{
  const CAiContext& context = manager.Context();
  if (city.GetOwnerId() == nullptr || !(*city.GetOwnerId() == context.player))
  {
    return CAiStackPlan::kRejected;
  }
  double interest = Interest(manager, AiInterest::HireUnits);
  // Another stack in the city halves the interest, not the final score, so the distance weighs
  // relatively more.
  if (HoldsOtherStack(manager, stack, *city.GetId()))
  {
    interest *= 0.5;
  }
  const int free = FreeCapacity(context.map, stack);
  if (free == 0)
  {
    return CAiStackPlan::kRejected;
  }
  const MapPosition corner = GetFortificationCorner(*city.GetId(), context.map);
  // With interest 20, two free places and distance 5 the score is 3 * 20 - 3 * 5 = 45. If another
  // stack holds the city, the interest is 10 and the score 15.
  double score = (free + 1) * interest - 3 * AiDistance(StackPlace(manager, stack), corner);
  // A single free place is enough only for a small unit, so the garrison must then hold one. With
  // two or more places any garrison that counts for hire will do.
  if (GarrisonCountForHire(context, city) < 1 || (free <= 1 && !GarrisonHoldsSmallUnit(context.map, city)))
  {
    return CAiStackPlan::kRejected;
  }
  if (manager.IsReserved(*city.GetId()))
  {
    score *= 0.5;
  }
  return VisitPriority(manager, stack, *city.GetId(), score, {CAiStackAction::kNothing});
}
}

void CAiActionHireUnits::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) ||
      !(LeaderIs(map, stack, LUnitCategory::L_LEADER) || LeaderIs(map, stack, LUnitCategory::L_NOBLE)))
  {
    return;
  }
  for (const CFortification* city : AllFortifications(map))
  {
    plan.AddCandidate(new CAiActionHireUnits, *city->GetId(), GetFortificationCorner(*city->GetId(), map),
                      ScoreHireUnits(manager, stack, *city));
  }
}

bool CAiActionHireUnits::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  // A stack already in the city needs no path. m_pathState then stays kNotComputed, MoveIntoCity
  // ends at once, and CheckArrival can still give kInside, since that rests on the position. A
  // missing city falls through to the ordinary path.
  const CFortification* city = FindObjectAs<CFortification>(manager.Context().map, &candidate.targetId);
  if (city == nullptr || !(*stack.GetPosition() == *city->GetPosition()))
  {
    ComputePath(manager, stack, candidate.targetCell);
  }
  return true;
}

bool CAiActionHireUnits::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return MoveIntoCity(manager, stack, candidate);
}

int CAiActionHireUnits::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  const int outcome = CheckArrival(manager.Context(), stack, candidate.targetCell, kAtFortification);
  // The outcome stays kInside after the exchange, whereas defending a city reports kCompleted. No
  // healing takes place here.
  if (outcome == kInside)
  {
    ExchangeWithGarrison(manager.Context(), *stack.GetId(), candidate.targetId);
  }
  return outcome;
}
