/*
 * Sends a leader's stack with room in its group to a mercenary camp and fills the empty positions
 * there. Evaluate offers each site on the map, and the scoring function rejects those that are no
 * camp, have no units on offer or find the stack full. Once Act sees that the stack has arrived,
 * it requests the visit, tries to buy one unit for each empty position and then has the stack
 * reordered. The purchases share the candidate's budget, which shrinks as they are made.
 */
#include "ai/Actions/Visit/CAiActionHireMercs.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiActionHelpers.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreHireMercs(CAiIsometric& manager, const CKelStack& stack, const CKelSite& site,
                   const MapPosition& corner)
{
  const auto* camp = dynamic_cast<const CKelSiteMercs*>(&site);
  // Evaluate passes sites of different kinds, so the cast yields null for those that are not
  // camps.
  if (camp == nullptr || camp->GetUnits().empty())
  {
    return CAiStackPlan::kRejected;
  }
  const double worth = Interest(manager, AiInterest::HireMercenaries) +
                       manager.Influence().GetInfluence(corner) -
                       3 * AiDistance(StackPlace(manager, stack), corner);
  const int free = FreeCapacity(manager.Context().map, stack);
  // A full stack must be rejected outright, since multiplying by zero would leave a score of 0 and
  // not a refusal.
  if (free == 0)
  {
    return CAiStackPlan::kRejected;
  }
  // The worth counts once per free place: 3 places at a worth of 20 give 60. A negative worth
  // sinks further with more room.
  double score = free * worth;
  if (manager.IsReserved(*site.GetId()))
  {
    // A reserved camp remains a candidate, at half its score.
    score *= 0.5;
  }
  return VisitPriority(manager, stack, *site.GetId(), score,
                       {CAiStackAction::kNothing, CAiStackAction::kArrived});
}

// One mercenary for the empty position: the first offered type (in a
// random order) that the budget pays decides.
void BuyMercenary(CAiContext& context, const CKelStack& stack, const CKelSiteMercs& camp, int position,
                  CCurrency* budget)
{
  std::vector<CKelmoraID> types;
  for (const CKelSiteMercs::Offer& offer : camp.GetUnits())
  {
    types.push_back(offer.unit);
  }
  // Shuffles from the back: each step swaps the last open entry with one drawn at or before it.
  // Random(i) must therefore stay within 0 to i - 1. Three offers take two swaps, and a list of
  // one or none is left alone.
  for (std::size_t i = types.size(); i > 1; --i)
  {
    std::swap(types[i - 1], types[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
  }
  const CKelUnitGroupStack* group = stack.GetGroup();
  for (const CKelmoraID& type : types)
  {
    const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
    // A type that is no soldier, has no price or costs more than the budget is passed over, and
    // the next one gets its turn.
    if (soldier == nullptr || soldier->GetEnrollCost() == nullptr ||
        budget->IsAnyLess(*soldier->GetEnrollCost()))
    {
      continue;
    }
    // The unit must fit the very place: a big unit stands only in the
    // front line.
    if (group != nullptr && group->GetUnitIdAt(position) == nullptr &&
        ApplyAddUnitToGroup(type, *stack.GetId(), position, CurrentScenarioTurn(context.map), context.map, 0))
    {
      context.actions->SiteBuyUnit(context.player, *camp.GetId(), *stack.GetId(), type, position);
      // Charged at once, so that the purchase for the next position is measured against what is
      // left.
      Spend(budget, *soldier->GetEnrollCost());
    }
    // Reached for the first affordable type whether or not it fitted, so the position can stay
    // empty although a later type would have suited it.
    return;
  }
}
}

void CAiActionHireMercs::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_LEADER))
  {
    return;
  }
  for (const CKelSite* site : AllSites(map))
  {
    const MapPosition corner = GetSiteFarCorner(*site);
    plan.AddCandidate(new CAiActionHireMercs, *site->GetId(), corner,
                      ScoreHireMercs(manager, stack, *site, corner));
  }
}

int CAiActionHireMercs::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  const auto* camp = FindObjectAs<CKelSiteMercs>(context.map, &candidate.targetId);
  // The site is looked up again by its id, and without it or before arrival nothing is requested
  // or bought.
  if (outcome != kArrived || camp == nullptr)
  {
    return outcome;
  }
  RequestStackVisit(context, stack, candidate);
  for (int position = 0; position < 6; ++position)
  {
    // The group is read anew for each of the six positions and not kept across purchases, which
    // may change it.
    const CKelUnitGroupStack* group = stack.GetGroup();
    if (group != nullptr && group->GetUnitIdAt(position) == nullptr)
    {
      BuyMercenary(context, stack, *camp, position, candidate.budget);
    }
  }
  ReorderStack(context, *stack.GetId());
  return kArrived;
}
