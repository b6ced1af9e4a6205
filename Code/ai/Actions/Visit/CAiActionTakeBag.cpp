/*
 * Sends a leader's stack to pick up bags lying on the map. Evaluate scores each bag, favouring
 * those close by, and adds it as a candidate. PlanPath stores a path and reserves the bag if that
 * path arrives. Move walks while the bag is two or more cells away and picks it up once the stack
 * is nearer, and Act returns what ArrivedNextTo reports.
 */
#include "ai/Actions/Visit/CAiActionTakeBag.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/CStackMovePath.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
// Below this distance a bag counts its interest twice and pays nothing for the way.
constexpr double kTakeBagNear = 7.0;
// Lower bound of the score before the cut for a reserved bag, which can still bring it down to
// 2.5.
constexpr double kTakeBagFloor = 5.0;

int ScoreTakeBag(CAiIsometric& manager, const CKelStack& stack, const CKelBag& bag)
{
  const int interest = Interest(manager, AiInterest::Bags);
  const MapPosition cell = *bag.GetPosition();
  double score = interest + manager.Influence().GetInfluence(cell);
  const double distance = AiDistance(StackPlace(manager, stack), cell);
  if (distance < kTakeBagNear)
  {
    score += interest;
  }
  else
  {
    // With interest 10 and influence 2, a bag at distance 5 scores 22, while at distance 8 it gets
    // (12 - 24) * 0.75 = -9 and is lifted to the floor of 5.
    score = (score - 3 * distance) * 0.75;
    if (StackLeaderIsRodPlanter(manager.Context().map, stack))
    {
      // Rod planters are held back from distant bags only; near ones keep their full score for
      // them.
      score *= 0.25;
    }
  }
  if (score <= kTakeBagFloor)
  {
    score = kTakeBagFloor;
  }
  if (manager.IsReserved(*bag.GetId()))
  {
    score *= 0.5;
  }
  return VisitPriority(manager, stack, *bag.GetId(), score, {CAiStackAction::kNothing});
}
}

void CAiActionTakeBag::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || !LeaderIs(map, stack, LUnitCategory::L_LEADER))
  {
    return;
  }
  for (const CKelBag* bag : AllBags(map))
  {
    plan.AddCandidate(new CAiActionTakeBag, *bag->GetId(), *bag->GetPosition(),
                      ScoreTakeBag(manager, stack, *bag));
  }
}

bool CAiActionTakeBag::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  auto path =
      std::make_unique<CStackMovePath>(context.map, *stack.GetId(), candidate.targetCell, false, true, false);
  if (path->HasPath())
  {
    SetPathState(path->EndsAtReachable() ? kArrives : kUnderWay);
  }
  else
  {
    context.logs->Write("\t\tno path found");
    SetPathState(kNoPath);
  }
  // The action receives the path object even when no path was found; the local pointer gives it up
  // here.
  SetPath(path.release());
  if (GetPathState() == kArrives)
  {
    // A bag the path does not reach stays unreserved, so its score is not halved for other stacks.
    manager.Reserve(candidate.targetId);
  }
  return true;
}

bool CAiActionTakeBag::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  if (CellDistance(*stack.GetPosition(), candidate.targetCell) >= 2)
  {
    MoveAlongPath(context, stack, candidate.targetCell, nullptr, false);
  }
  else if (FindObjectAs<CKelBag>(context.map, &candidate.targetId) != nullptr)
  {
    // The bag is looked up first because it may have gone since the candidate was made.
    context.actions->PickupBag(context.player, *stack.GetId(), candidate.targetId);
  }
  return true;
}

int CAiActionTakeBag::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
