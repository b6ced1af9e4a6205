/*
 * Brings a wounded stack to one of the player's own cities and has its units healed and revived
 * there. Evaluate measures the need once and scores every fortification with it; the walk is the
 * shared MoveIntoCity. Act depends on whether the player owns a healing building: with one the
 * stack is cared for inside the city, without one its dead units are dismissed.
 */
#include "ai/Actions/Cities/CAiActionHealRevive.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/PlayerMeans.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Actions/Cities/AiCityCare.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
// The same limit decides in Evaluate whether a stack looks for healing at all and is compared
// again in Act after the care.
constexpr double kHealNeed = 0.1;

int ScoreHealRevive(CAiIsometric& manager, const CKelStack& stack, const CFortification& city, double need,
                    bool leaderDead)
{
  const CAiContext& context = manager.Context();
  if (city.GetOwnerId() == nullptr || !(*city.GetOwnerId() == context.player))
  {
    return CAiStackPlan::kRejected;
  }
  double heal = Interest(manager, AiInterest::Heal);
  if (HoldsOtherStack(manager, stack, *city.GetId()))
  {
    heal *= 0.9;
  }
  // The worth jumps above a need of 0.8. With an interest of 100, a need of 0.8 gives 80, but 0.9
  // gives 200.
  const double worth = need > 0.8 ? 2 * heal : need * heal;
  // Each unit of distance costs 2. With interest 100, need 0.5 and distance 10 the score is 50 -
  // 20 = 30; a dead leader makes it 60, and a reservation by then halves it to 30.
  double score =
      worth - 2 * AiDistance(StackPlace(manager, stack), GetFortificationCorner(*city.GetId(), context.map));
  if (leaderDead)
  {
    score *= 2;
  }
  if (manager.IsReserved(*city.GetId()))
  {
    score *= 0.5;
  }
  const int now = OutcomeNow(manager, stack, *city.GetId());
  // A try that failed this turn rules the city out. This kNothing is the action's 0, a recorded
  // try without result, not the action memory's 8 for a pair without an entry.
  if (now == CAiStackAction::kNothing || now == CAiStackAction::kStopped)
  {
    return CAiStackPlan::kRejected;
  }
  // A stack that was on its way here last turn gets a tenth more, 30 becoming 33, which favours
  // finishing the journey over turning to a similar city.
  if (OutcomeBefore(manager, stack, *city.GetId()) == CAiStackAction::kOnTheWay)
  {
    score *= 1.1;
  }
  return ToPriority(score);
}

// Without a healer the dead are dismissed, so that the living fill their
// places.
void DismissDeadUnits(CAiContext& context, const CKelStack& stack)
{
  bool again = true;
  // Each dismissal changes the group, so the scan starts again from the first unit until a pass
  // finds no dead one. With a dead leader nothing is dismissed.
  while (again && stack.IsLeaderAlive(context.map))
  {
    again = false;
    const CKelUnitGroupStack* group = stack.GetGroup();
    for (int i = 0; group != nullptr && i < group->GetUnitCount(context.map); ++i)
    {
      const CKelmoraID* unitId = group->GetUnitId(i);
      const CKelUnit* unit = FindObjectAs<CKelUnit>(context.map, unitId);
      if (unit == nullptr || unit->IsAlive() ||
          (stack.GetLeaderId() != nullptr && *unitId == *stack.GetLeaderId()))
      {
        continue;
      }
      // The id is copied because unitId points into the group that the dismissal changes.
      const CKelmoraID dead = *unitId;
      if (!context.actions->StackDismissUnit(context.player, dead, *stack.GetId()))
      {
        // A refused dismissal would be asked for again and again.
        return;
      }
      char id[16];
      context.logs->Write("\t%s Dismissed a unit", stack.GetId()->ToString(id));
      again = true;
      break;
    }
  }
}
}

void CAiActionHealRevive::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const double need = HealingNeed(map, stack.GetGroup());
  if (need < kHealNeed || StackLeaderKind(map, stack) == AiLeaderKind::Summoned)
  {
    return;
  }
  const bool leaderDead = !stack.IsLeaderAlive(map);
  for (const CFortification* city : AllFortifications(map))
  {
    plan.AddCandidate(new CAiActionHealRevive, *city->GetId(), GetFortificationCorner(*city->GetId(), map),
                      ScoreHealRevive(manager, stack, *city, need, leaderDead));
  }
}

bool CAiActionHealRevive::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return MoveIntoCity(manager, stack, candidate);
}

int CAiActionHealRevive::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  // The dismissal does not depend on the outcome, so it also happens when the stack has not
  // reached the city.
  if (!PlayerOwnsBuildingOf(context.map, context.player, LBuildingCategory::L_HEAL))
  {
    DismissDeadUnits(context, stack);
    return outcome;
  }
  if (outcome != kInside)
  {
    return outcome;
  }
  CareInCity(manager, stack, candidate, candidate.targetId, true);
  return HealingNeed(context.map, stack.GetGroup()) > kHealNeed ? kCompleted : kInside;
}
