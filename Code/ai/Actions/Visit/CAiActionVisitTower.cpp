/*
 * Scores mage towers as destinations for a stack and, once it has arrived, spends its budget on
 * spells the player lacks. Evaluate hands the plan one candidate per site, with unsuitable sites
 * scored as rejected; Act later checks the arrival, requests the visit and buys. TowerOffer
 * filters the stock both for scoring and for buying, so a tower whose offer has emptied in the
 * meantime leads to a visit without a purchase.
 */
#include "ai/Actions/Visit/CAiActionVisitTower.h"

#include "Base/CCurrency.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Actions/CServerActions.h"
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
#include "ai/Player/CAiContext.h"

#include <algorithm>

namespace
{
// The tower's spells the player does not know and the budget pays for.
std::vector<CKelmoraID> TowerOffer(const CAiContext& context, const CKelSiteMage& tower,
                                   const CCurrency& budget)
{
  std::vector<CKelmoraID> offer;
  const CKelPlayer* player = context.Player();
  // Without a known-spells object no spell counts as known, and everything affordable is offered.
  const CPlayerKnownSpells* known =
      player != nullptr ? FindObjectAs<CPlayerKnownSpells>(context.map, player->GetKnownSpellsId()) : nullptr;
  for (const CKelmoraID& spell : tower.GetSpells())
  {
    const TStrategicSpell* type = GetGlobalSpell(spell);
    if (type != nullptr && type->GetBuyCost() != nullptr && (known == nullptr || !known->Contains(spell)) &&
        !budget.IsAnyLess(*type->GetBuyCost()))
    {
      offer.push_back(spell);
    }
  }
  return offer;
}

int ScoreVisitTower(CAiIsometric& manager, const CKelStack& stack, const CKelSite& site,
                    const MapPosition& corner, const CCurrency& budget)
{
  const auto* tower = dynamic_cast<const CKelSiteMage*>(&site);
  if (tower == nullptr || SpellGap(manager.Context()) == 0 ||
      TowerOffer(manager.Context(), *tower, budget).empty())
  {
    return CAiStackPlan::kRejected;
  }
  // Each unit of distance costs 3 points: interest and influence adding up to 40, at a distance of
  // 5, give a score of 25.
  double score = Interest(manager, AiInterest::Towers) + manager.Influence().GetInfluence(corner) -
                 3 * AiDistance(StackPlace(manager, stack), corner);
  if (manager.IsReserved(*site.GetId()))
  {
    score *= 0.5;
  }
  return VisitPriority(manager, stack, *site.GetId(), score,
                       {CAiStackAction::kNothing, CAiStackAction::kArrived});
}
}

void CAiActionVisitTower::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const AiLeaderKind leader = StackLeaderKind(map, stack);
  // Tested before the sites are walked, so a stack with such a leader adds no tower candidate at
  // all.
  if (!stack.IsLeaderAlive(map) || leader == AiLeaderKind::Summoned || leader == AiLeaderKind::Noble)
  {
    return;
  }
  for (const CKelSite* site : AllSites(map))
  {
    const MapPosition corner = GetSiteFarCorner(*site);
    plan.AddCandidate(new CAiActionVisitTower, *site->GetId(), corner,
                      ScoreVisitTower(manager, stack, *site, corner, *plan.GetBudget()));
  }
}

bool CAiActionVisitTower::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return PlanAndReserve(manager, stack, candidate);
}

int CAiActionVisitTower::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  const auto* tower = FindObjectAs<CKelSiteMage>(context.map, &candidate.targetId);
  if (outcome != kArrived || tower == nullptr)
  {
    return outcome;
  }
  RequestStackVisit(context, stack, candidate);
  std::vector<CKelmoraID> offer = TowerOffer(context, *tower, *candidate.budget);
  // Shuffled so that the tower's own order does not settle which spells are bought when the gap or
  // the budget covers only part of the offer.
  for (std::size_t i = offer.size(); i > 1; --i)
  {
    std::swap(offer[i - 1], offer[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
  }
  // The gap is measured anew and may have closed since the scoring; one purchase is allowed even
  // then.
  const int most = std::max(SpellGap(context), 1);
  int bought = 0;
  for (const CKelmoraID& spell : offer)
  {
    const TStrategicSpell* type = GetGlobalSpell(spell);
    // Each purchase lowers the budget, so the price is compared again. Skipping rather than
    // stopping leaves a chance to cheaper spells further on: with a gap of 2, 300 gold and prices
    // of 250, 200 and 50, the first and third are bought. The buy cost is not null here, as
    // TowerOffer lets in only spells that have one.
    if (bought >= most || type == nullptr || candidate.budget->IsAnyLess(*type->GetBuyCost()))
    {
      continue;
    }
    context.actions->SiteBuySpell(context.player, candidate.targetId, spell);
    Spend(candidate.budget, *type->GetBuyCost());
    char price[CCurrency::kTextSize];
    context.logs->Write("\t\tai bought spell %s for %s", type->GetName(),
                        type->GetBuyCost()->ToString(price));
    ++bought;
  }
  return kArrived;
}
