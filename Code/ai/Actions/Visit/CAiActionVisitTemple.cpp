/*
 * Sends a stack in need of healing to a mission site that sells potions it can use and afford.
 * Evaluate measures the need once, drops stacks with summoned or noble leaders or too little need,
 * and scores the sites with that figure. On arrival Act requests the visit, buys potions and then
 * runs the stack's upkeep. The need serves as both the entry test and the main weight of the
 * score.
 */
#include "ai/Actions/Visit/CAiActionVisitTemple.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiActionHelpers.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Managers/StackUpkeep.h"
#include "ai/Player/CAiContext.h"

namespace
{
// Least healing need at which a stack looks for a temple; exactly 0.3 is enough.
constexpr double kTempleNeed = 0.3;

bool OffersAffordable(const CKelSiteMerchant& site, const LItemCategory& category, const CCurrency& budget)
{
  const std::optional<CKelmoraID> type = FindStockItemOfCategory(site, category);
  const IItem* item = type ? GetGlobalItem(*type) : nullptr;
  // A missing item type, item or price counts as not affordable.
  return item != nullptr && item->GetValue() != nullptr && !budget.IsAnyLess(*item->GetValue());
}

int ScoreVisitTemple(CAiIsometric& manager, const CKelStack& stack, const CKelSite& site,
                     const MapPosition& corner, double need, const CCurrency& budget)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const auto* mission = dynamic_cast<const CKelSiteMerchant*>(&site);
  if (mission == nullptr || !mission->IsMission())
  {
    return CAiStackPlan::kRejected;
  }
  // Each potion counts only for its own trouble: a revive potion needs a dead unit and a healing
  // potion a wounded one. One matching pair is enough.
  const bool useful = (HasDeadUnit(map, stack.GetGroup()) &&
                       OffersAffordable(*mission, LItemCategory::L_POTION_REVIVE, budget)) ||
                      (HasWoundedUnit(map, stack.GetGroup()) &&
                       OffersAffordable(*mission, LItemCategory::L_POTION_HEAL, budget));
  if (!useful)
  {
    return CAiStackPlan::kRejected;
  }
  const int heal = Interest(manager, AiInterest::Heal);
  // The weight jumps for a badly hurt stack: with an interest of 40, a need of 0.5 gives 20, 0.9
  // gives 36 and anything above 0.9 gives 80. Distance costs two points a step here.
  double score = (need > 0.9 ? 2.0 * heal : need * heal) - 2 * AiDistance(StackPlace(manager, stack), corner);
  if (!PlayerOwnsBuildingOf(map, manager.Context().player, LBuildingCategory::L_HEAL))
  {
    // A player without a healing building depends more on temples, so the score rises by a tenth.
    score *= 1.1;
  }
  return VisitPriority(manager, stack, *site.GetId(), score,
                       {CAiStackAction::kNothing, CAiStackAction::kArrived});
}
}

void CAiActionVisitTemple::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const AiLeaderKind leader = StackLeaderKind(map, stack);
  const double need = HealingNeed(map, stack.GetGroup());
  // This test keeps out stacks with little need before the sites are walked through.
  if (!stack.IsLeaderAlive(map) || leader == AiLeaderKind::Summoned || leader == AiLeaderKind::Noble ||
      need < kTempleNeed)
  {
    return;
  }
  for (const CKelSite* site : AllSites(map))
  {
    const MapPosition corner = GetSiteFarCorner(*site);
    plan.AddCandidate(new CAiActionVisitTemple, *site->GetId(), corner,
                      ScoreVisitTemple(manager, stack, *site, corner, need, *plan.GetBudget()));
  }
}

int CAiActionVisitTemple::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  const auto* mission = FindObjectAs<CKelSiteMerchant>(context.map, &candidate.targetId);
  // Both conditions must hold before anything is requested: the stack has arrived and the site can
  // still be found.
  if (outcome != kArrived || mission == nullptr)
  {
    return outcome;
  }
  RequestStackVisit(context, stack, candidate);
  BuyPotions(context, stack, *mission, candidate);
  // Runs after the purchase, so that upkeep finds the potions just bought.
  StackUpkeep(context, stack);
  return kArrived;
}
