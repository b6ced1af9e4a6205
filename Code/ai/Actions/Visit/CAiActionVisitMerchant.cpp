/*
 * Sends a leader's stack with spare item slots to a merchant that stocks something the budget can
 * pay for. Evaluate counts the slots once and offers each site, and the scoring function rejects
 * the unsuitable ones. PlanPath leaves both path and reservation to PlanAndReserve. On arrival Act
 * requests the visit and then buys random items.
 */
#include "ai/Actions/Visit/CAiActionVisitMerchant.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiActionHelpers.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
int ScoreVisitMerchant(CAiIsometric& manager, const CKelStack& stack, const CKelSite& site,
                       const MapPosition& corner, int spare, const CCurrency& budget)
{
  const auto* merchant = dynamic_cast<const CKelSiteMerchant*>(&site);
  // Merchants flagged as missions are left out here; CAiActionVisitTemple handles those.
  if (merchant == nullptr || merchant->IsMission() || !HasAffordableStockItem(*merchant, budget))
  {
    return CAiStackPlan::kRejected;
  }
  // Each spare slot adds a tenth: with 4 slots a sum of 30 becomes 42. A negative sum is pushed
  // further down in the same way.
  double score = (Interest(manager, AiInterest::Merchants) + manager.Influence().GetInfluence(corner) -
                  3 * AiDistance(StackPlace(manager, stack), corner)) *
                 (spare * 0.1 + 1);
  return VisitPriority(manager, stack, *site.GetId(), score,
                       {CAiStackAction::kNothing, CAiStackAction::kArrived, CAiStackAction::kStopped});
}
}

void CAiActionVisitMerchant::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const int spare = SpareItemSlots(stack, map);
  // With no slot to fill, no site is scored at all, so the factor in the score is always above 1.
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_LEADER) || spare <= 0)
  {
    return;
  }
  for (const CKelSite* site : AllSites(map))
  {
    const MapPosition corner = GetSiteFarCorner(*site);
    // The plan must hold a budget by now, as it is read without a test.
    plan.AddCandidate(new CAiActionVisitMerchant, *site->GetId(), corner,
                      ScoreVisitMerchant(manager, stack, *site, corner, spare, *plan.GetBudget()));
  }
}

bool CAiActionVisitMerchant::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return PlanAndReserve(manager, stack, candidate);
}

int CAiActionVisitMerchant::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  const auto* merchant = FindObjectAs<CKelSiteMerchant>(context.map, &candidate.targetId);
  // A site that is gone or not yet reached ends the action here, before any visit or purchase.
  if (outcome != kArrived || merchant == nullptr)
  {
    return outcome;
  }
  RequestStackVisit(context, stack, candidate);
  BuyRandomItems(context, stack, *merchant, candidate);
  return kArrived;
}
