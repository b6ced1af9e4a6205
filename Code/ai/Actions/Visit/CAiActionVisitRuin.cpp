/*
 * Sends a leader's stack to fight for a ruin that has not been looted. Evaluate admits only living
 * leaders who are not rod planters and whose stack has a damage dealer, and then scores each ruin
 * by its interest and the chance of winning. PlanPath computes the path, tries helping spells and
 * reserves the ruin if the stack arrives. Act returns what ArrivedNextTo reports.
 */
#include "ai/Actions/Visit/CAiActionVisitRuin.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/AiSpellHelp.h"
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
// Used both for the score and for the log entry in PlanPath. The battle is reckoned at the ruin's
// far corner, the same cell Evaluate gives the candidate.
double RuinChance(const CAiContext& context, const CKelStack& stack, const CKelRuin& ruin)
{
  const MapPosition corner = GetFarCorner(*ruin.GetPosition(), *ruin.GetSize());
  return BattleChance(context.map, context.player, *stack.GetId(), stack.GetGroup(), *ruin.GetId(),
                      ruin.GetGroup(), corner, false);
}

int ScoreVisitRuin(CAiIsometric& manager, const CKelStack& stack, const CKelRuin& ruin,
                   const MapPosition& corner)
{
  if (ruin.GetLooterId() != nullptr)
  {
    return CAiStackPlan::kRejected;
  }
  const double chance = RuinChance(manager.Context(), stack, ruin);
  // An objective is worth a greater risk: a chance of 0.65 passes for an objective and fails for
  // other ruins, while 0.7 is enough for either.
  if (chance < 0.6 || (chance < 0.7 && !ruin.IsObjective()))
  {
    return CAiStackPlan::kRejected;
  }
  const double base = WithObjective(manager, Interest(manager, AiInterest::Ruins), &ruin) +
                      manager.Influence().GetInfluence(corner);
  // The chance scales the distance cost as well: a base of 40 at distance 5 with a chance of 0.8
  // gives (40 - 15) * 0.8 = 20.
  double score = (base - 3 * AiDistance(StackPlace(manager, stack), corner)) * chance;
  if (manager.IsReserved(*ruin.GetId()))
  {
    score *= 0.5;
  }
  return VisitPriority(manager, stack, *ruin.GetId(), score, {CAiStackAction::kNothing});
}
}

void CAiActionVisitRuin::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || StackLeaderIsRodPlanter(map, stack) ||
      !LeaderIs(map, stack, LUnitCategory::L_LEADER) || !HasDamageDealer(map, *stack.GetId()))
  {
    return;
  }
  for (const CKelRuin* ruin : AllRuins(map))
  {
    const MapPosition corner = GetFarCorner(*ruin->GetPosition(), *ruin->GetSize());
    plan.AddCandidate(new CAiActionVisitRuin, *ruin->GetId(), corner,
                      ScoreVisitRuin(manager, stack, *ruin, corner));
  }
}

bool CAiActionVisitRuin::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  // Without a path the method ends here, so no spell is tried and nothing is reserved.
  if (ComputePath(manager, stack, candidate.targetCell) == kNoPath)
  {
    return true;
  }
  std::vector<const LSpellCategory*> categories{&LSpellCategory::L_HEAL};
  // Healing is offered in either case, but a boost is kept back while the path ends under way,
  // short of the ruin.
  if (GetPathState() != kUnderWay)
  {
    categories.push_back(&LSpellCategory::L_BOOST);
  }
  TryHelpingSpells(manager, stack, candidate.targetCell, categories, candidate.budget, false);
  // Read after the spells and not before, so a path state changed by them would count.
  if (GetPathState() == kArrives)
  {
    manager.Reserve(candidate.targetId);
  }
  const CKelRuin* ruin = FindObjectAs<CKelRuin>(manager.Context().map, &candidate.targetId);
  // The chance is worked out again after the spells and may differ from the one in the score. A
  // ruin that can't be found is logged as 0.
  LogWinningChance(manager, ruin != nullptr ? RuinChance(manager.Context(), stack, *ruin) : 0.0);
  return true;
}

int CAiActionVisitRuin::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
