/*
 * Lets a stack led by a living noble weigh the cities of others as targets. Evaluate scores each
 * fortification on the map and adds a candidate for it, with kRejected as the priority where the
 * noble has nothing to do there or gets nowhere. The candidate's cell is the fortification's
 * corner, which the score also uses for influence and distance. Act orders nothing itself and
 * returns what ArrivedNextTo reports.
 */
#include "ai/Actions/Nobles/CAiActionNobleCity.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/NobleActions.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreNobleCity(CAiIsometric& manager, const CKelStack& stack, const CFortification& city)
{
  const CAiContext& context = manager.Context();
  const CKelmoraID* owner = city.GetOwnerId();
  // A city without an owner passes the first test, so IsHostileOwner must cope with a null owner.
  if ((owner != nullptr && *owner == context.player) || !IsHostileOwner(manager, owner))
  {
    return CAiStackPlan::kRejected;
  }
  double score = WithObjective(manager, Interest(manager, AiInterest::NeutralCities), &city);
  // If the city names a stack, the possible noble actions are looked up for that stack, otherwise
  // for the city itself.
  const CKelmoraID object = city.GetStackId() != nullptr ? *city.GetStackId() : *city.GetId();
  NobleActionSet actions;
  if (!GetPossibleNobleActions(context.map, context.player, object, &actions))
  {
    return CAiStackPlan::kRejected;
  }
  const MapPosition corner = GetFortificationCorner(*city.GetId(), context.map);
  // Each step of distance costs three points: influence 20 at distance 10 changes the score by 20
  // - 30 = -10.
  score += manager.Influence().GetInfluence(corner) - 3 * AiDistance(*stack.GetPosition(), corner);
  const int now = OutcomeNow(manager, stack, *city.GetId());
  if (now == CAiStackAction::kNothing || now == CAiStackAction::kArrived || now == CAiStackAction::kStopped)
  {
    return CAiStackPlan::kRejected;
  }
  if (OutcomeBefore(manager, stack, *city.GetId()) == CAiStackAction::kOnTheWay)
  {
    // The bonus scales the whole sum, distance included, so 50 becomes 55 but -10 sinks to -11.
    score *= 1.1;
  }
  return ToPriority(score);
}
}

void CAiActionNobleCity::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_NOBLE))
  {
    return;
  }
  for (const CFortification* city : AllFortifications(map))
  {
    plan.AddCandidate(new CAiActionNobleCity, *city->GetId(), GetFortificationCorner(*city->GetId(), map),
                      ScoreNobleCity(manager, stack, *city));
  }
}

int CAiActionNobleCity::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
