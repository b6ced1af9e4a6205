/*
 * Sends a rod planter to a crystal that is not on its race's terrain and drops a rod beside it.
 * Evaluate looks for a free rod spot next to each crystal and then for a cell next to that spot
 * where the stack can stand, and this standing cell becomes the target. Act works from where the
 * stack stands after arrival: it finds a crystal nearby, picks a rod cell again and orders the
 * drop. If the budget is too small for the rod, the bank is topped up first, and the budget is
 * charged afterwards through the loss in the bank.
 */
#include "ai/Actions/Visit/CAiActionPlantRod.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/RodChecks.h"
#include "Server/Rules/StackEncounters.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/AiSpellHelp.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

#include <optional>

namespace
{
// If the race, the map or the terrain can't be found, the answer is false, so such a crystal is
// still considered.
bool IsOnOwnLand(const CAiContext& context, const MapPosition& cell)
{
  const LRaceCategory* race = GetPlayerRaceCategory(context.player, context.map);
  const CKelmoraMap* cells = GetKelmoraMap(context.map);
  LTerrainCategory terrain;
  return race != nullptr && cells != nullptr && cells->GetTerrain(&terrain, cell, context.map) &&
         terrain == RaceToTerrain(*race);
}

// A cell next to the crystal where a rod may stand with nothing met next to
// it.
std::optional<MapPosition> RodSpot(const CAiContext& context, const CKelStack& stack,
                                   const MapPosition& crystal)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(context.map);
  // The offsets are tried in their fixed order and the first cell to pass all three checks is
  // taken, without comparing it with the others.
  for (const MapPosition& offset : kRowNeighbourOffsets)
  {
    const MapPosition spot = Offset(crystal, offset);
    if (CheckRodSpot(*stack.GetId(), spot, context.map) == kCastAllowed &&
        CheckRodTerrain(context.player, spot, context.map) == kCastAllowed &&
        FindNeighbourObject(context.map, plan, *stack.GetId(), spot, false, nullptr) == nullptr)
    {
      return spot;
    }
  }
  return std::nullopt;
}

// The first cell around the spot the stack can step on.
std::optional<MapPosition> StandingCell(const CAiContext& context, const CKelStack& stack,
                                        const MapPosition& spot)
{
  CKelPathFinder costs(context.map, *stack.GetId(), nullptr, nullptr);
  for (const MapPosition& offset : kRowNeighbourOffsets)
  {
    const MapPosition cell = Offset(spot, offset);
    // A cost of 0 marks a cell this stack can't enter.
    if (costs.GetCellCost(cell) != 0)
    {
      return cell;
    }
  }
  return std::nullopt;
}

// The crystal must have a position, since it is read here without a test. Evaluate has already
// skipped those without one.
int ScorePlantRod(CAiIsometric& manager, const CKelStack& stack, const CKelCrystal& crystal)
{
  const MapPosition cell = *crystal.GetPosition();
  double score = manager.Influence().GetInfluence(cell) + Interest(manager, AiInterest::PlaceRod) -
                 3 * AiDistance(StackPlace(manager, stack), cell);
  if (crystal.GetResource() != nullptr && *crystal.GetResource() == LResourceType::L_GOLD)
  {
    score *= 1.25;
  }
  if (manager.IsReserved(*crystal.GetId()))
  {
    score *= 0.5;
  }
  const int now = OutcomeNow(manager, stack, *crystal.GetId());
  // With a score of 40, a stopped path gives 20, one on the way gives 50 and any other outcome
  // leaves 40. Evaluate has dropped kNothing before this point.
  score *= now == CAiStackAction::kStopped ? 0.5 : now == CAiStackAction::kOnTheWay ? 1.25 : 1.0;
  return ToPriority(score);
}

// A crystal in the 5 x 5 square around the stack, row by row.
std::optional<MapPosition> CrystalNear(const CAiContext& context, const MapPosition& at)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(context.map);
  // The square reaches two cells out because the rod stands next to the crystal and the stack next
  // to the rod. For a stack at 10,10 the search begins at 8,8. A missing plan ends the loop before
  // it starts and yields no crystal.
  for (int dy = -2; plan != nullptr && dy <= 2; ++dy)
  {
    for (int dx = -2; dx <= 2; ++dx)
    {
      const MapPosition cell{at.x + dx, at.y + dy};
      // The stack's own cell is skipped, and cells beyond the map's edge are ruled out before the
      // plan is asked about them.
      if ((dx != 0 || dy != 0) && plan->IsInside(cell) &&
          plan->FindObjectAt(cell, CKelCrystal::kIdType) != nullptr)
      {
        return cell;
      }
    }
  }
  return std::nullopt;
}
}

void CAiActionPlantRod::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  CAiContext& context = manager.Context();
  // An interest of exactly 0 turns the action off before any crystal is looked at.
  if (Interest(manager, AiInterest::PlaceRod) == 0 ||
      CheckRodLeader(*stack.GetId(), context.map, true) != kCastAllowed)
  {
    return;
  }
  for (const CKelCrystal* crystal : AllCrystals(context.map))
  {
    // The null test must come first, because the last condition reads the position.
    if (crystal->GetPosition() == nullptr ||
        OutcomeNow(manager, stack, *crystal->GetId()) == CAiStackAction::kNothing ||
        IsOnOwnLand(context, *crystal->GetPosition()))
    {
      continue;
    }
    const std::optional<MapPosition> spot = RodSpot(context, stack, *crystal->GetPosition());
    const std::optional<MapPosition> cell = spot ? StandingCell(context, stack, *spot) : std::nullopt;
    if (cell)
    {
      // The id is the crystal's but the cell is the one to stand on, so Act has to find the rod's
      // cell for itself.
      plan.AddCandidate(new CAiActionPlantRod, *crystal->GetId(), *cell,
                        ScorePlantRod(manager, stack, *crystal));
    }
  }
}

bool CAiActionPlantRod::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return PlanAndReserve(manager, stack, candidate);
}

int CAiActionPlantRod::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kOnCell);
  if (outcome != kArrived)
  {
    return outcome;
  }
  // Taken before the bank is topped up, so that the loss measured at the end leaves out the money
  // added in between.
  const CCurrency before = PlayerBank(context);
  const std::optional<MapPosition> crystal = CrystalNear(context, *stack.GetPosition());
  if (!crystal)
  {
    // The outcome is kArrived from here on, so the early exits report an arrival even when no rod
    // is dropped.
    return outcome;
  }
  std::optional<MapPosition> rodCell;
  for (const MapPosition& offset : kRowNeighbourOffsets)
  {
    const MapPosition cell = Offset(*crystal, offset);
    // The rod may go on the stack's own cell or one beside it, provided it also touches the
    // crystal. The first match wins and need not be the spot found in Evaluate.
    if ((cell == *stack.GetPosition() || IsNeighbourCell(cell, *stack.GetPosition())) &&
        CheckRodSpot(*stack.GetId(), cell, context.map) == kCastAllowed)
    {
      rodCell = cell;
      break;
    }
  }
  const CGlobalVariables* vars = LoadedTable(&CGlobalData::GetGlobalVariables);
  if (!rodCell || vars == nullptr)
  {
    return outcome;
  }
  const CCurrency& cost = vars->GetRodCost();
  if (candidate.budget->IsAnyLess(cost))
  {
    // The computer player's rods are paid beyond its budget.
    CCurrency shortfall = cost;
    // Only the missing part is added. With a bank of 100, a budget of 30 and a cost of 50, the
    // bank rises by 20 to 120. If the drop then takes 50, 70 remain, which is a loss of 30 against
    // the start and so just the budget.
    shortfall -= *candidate.budget;
    CCurrency bank = PlayerBank(context);
    bank += shortfall;
    context.actions->AiCheatResource(context.player, bank);
  }
  if (CheckLeaderDropRod(*stack.GetId(), *rodCell, context.map, true) == kCastAllowed)
  {
    context.actions->LeaderDropRod(context.player, *stack.GetId(), *rodCell);
    char id[16];
    context.logs->Write("\t\tstack %s has dropped a rod at pos %d,%d", stack.GetId()->ToString(id),
                        rodCell->x, rodCell->y);
    SpendBankLoss(manager, before, candidate.budget);
  }
  return outcome;
}
