/*
 * Lets a stack's leader plant a rod on a cell or break one whose owner is not allied. Planting
 * walks the stack up to the cell through StackMove if need be, repeats the rule check from there,
 * creates the rod, and then spreads the player's terrain around it, which can end the game.
 * Breaking contains no walk, as StackMove reaches it through MeetObjectAtTarget at the end of one.
 * Both use up the stack's movement and make it appear if it was invisible.
 */
#include "Server/Actions/CStackActions.h"

#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Scenario/Visitors/Spells/CVisitorDestroyRod.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Objectives.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Relations.h"
#include "Server/Rules/RodChecks.h"
#include "Server/Rules/TerrainSpread.h"

#include <cstdlib>
#include <vector>

namespace
{
// The player's land spreads from the new rod.
void SpreadFromRod(CKelServerLogic* logic, const CKelmoraID& player, const CKelmoraID& stack,
                   const CKelmoraID& rod, const MapPosition& cell)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  // The race gives the terrain and the variables give the range, so without either nothing
  // spreads, though the rod stays.
  if (race == nullptr || variables == nullptr)
  {
    return;
  }
  const LTerrainCategory terrain = RaceToTerrain(*race);
  std::vector<MapPosition> cells;
  ChangedIds touched;
  // The rod's own cell is turned first, then the land in range. Both calls fill the same two
  // lists, so one terrain change covers them all.
  TransformRodCell(map, terrain, rod, &cells, &touched);
  SpreadTerrainAroundRod(map, terrain, rod, variables->GetRodRange(), &cells, &touched);
  touched.Insert(stack);
  touched.Insert(rod);
  AddContainer(map, CKelmoraScenario::MAP, &touched);
  SendTerrainChange(logic, cells, terrain, cell, nullptr, touched);
  logic->SendRefresh(touched, 0);
}

// The stack, having walked to the last point at the cost given, still has
// movement to plant and stands next to the rod's cell.
bool CanPlantAfterWalk(const CKelStack& stack, const MapPosition& last, int32_t cost, const MapPosition& cell)
{
  // With 5 movement points a walk costing 4 leaves the 1 needed to plant; one costing 5 does not.
  // Diagonal neighbours count as adjacent.
  return stack.GetMovement() - cost >= 1 && std::abs(cell.x - last.x) <= 1 && std::abs(cell.y - last.y) <= 1;
}

bool LeaderHasRodAbility(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const IUsStackLeader* leader = stack.FindLeaderType(map);
  return leader != nullptr && leader->HasLeaderAbility(&LLeaderAbility::L_ROD);
}
}

bool CStackActions::LeaderDropRod(const CKelmoraID& player, const CKelmoraID& stackId,
                                  const MapPosition& cell)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // Zero means allowed. The check runs here with false, before any walk, and again with true once
  // the stack stands where it will plant from.
  if (!IsPlayersStack(map, player, stackId) || CheckLeaderDropRod(stackId, cell, map, false) != 0)
  {
    return false;
  }
  CStackMovePath path(map, stackId, cell, false, true, true);
  if (!path.HasPath())
  {
    return false;
  }
  CStackMovePath::Points points;
  path.GetPoints(&points, true);
  if (points.empty())
  {
    return false;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const MapPosition last{points.back().x, points.back().y};
  // Anything met at the end of the route is settled by StackMove, so the test below does not ask
  // for movement left over to plant.
  const bool metSomething = path.GetEndObject() != nullptr || path.GetTargetObject(false) != nullptr;
  // A walk that would leave the leader where it cannot plant is refused
  // before the stack takes a step.
  if (points.size() > 1 && !metSomething && path.EndsAtReachable() &&
      !CanPlantAfterWalk(*stack, last, points.back().cost, cell))
  {
    return false;
  }
  if (points.size() > 1)
  {
    if (!StackMove(player, points, stackId, *stack->GetPosition(), last))
    {
      return false;
    }
    // The walk took place but led to a meeting or stopped short. The order ends as a success, with
    // no rod planted and nothing paid.
    if (metSomething || *stack->GetPosition() != last)
    {
      return true;
    }
  }
  if (CheckLeaderDropRod(stackId, cell, map, true) != 0)
  {
    return false;
  }
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  AppearIfInvisible(logic, stackId);
  SpendAllMovement(map, stackId);
  if (variables != nullptr)
  {
    ChangePlayerBank(map, player, variables->GetRodCost(), true);
  }
  if (!ApplyCreateRod(player, cell, map, 1))
  {
    return false;
  }
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  // ApplyCreateRod answers only success or failure, so the new rod's id is looked up on its cell.
  const CKelmoraID* rodId = plan != nullptr ? plan->FindObjectAt(cell, CKelRod::kIdType) : nullptr;
  if (rodId == nullptr)
  {
    return false;
  }
  const CKelmoraID rod = *rodId;
  ChangedIds changed;
  AddContainer(map, CKelmoraScenario::PLAN, &changed);
  AddContainer(map, CKelmoraScenario::RODS, &changed);
  changed.Insert(rod);
  changed.Insert(stackId);
  changed.Insert(player);
  // The clients learn of the rod before the terrain change that refers to it.
  SendUpdate(logic, changed);
  SpreadFromRod(logic, player, stackId, rod, cell);
  // Turned terrain can decide the game, so a winner is looked for only after the spread.
  if (const CKelmoraID* winner = FindTransformTerrainWinner(map))
  {
    logic->EndGame(*winner);
  }
  return true;
}

bool CStackActions::LeaderBreakRod(const CKelmoraID& player, const CKelmoraID& stackId,
                                   const CKelmoraID& rodId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelRod* rod = FindObjectAs<CKelRod>(map, &rodId);
  if (stack == nullptr || rod == nullptr || !IsPlayersStack(map, player, stackId) ||
      stack->GetInsideId() != nullptr || ArePlayersAllied(map, rod->GetOwnerId(), stack->GetOwnerId()) ||
      !LeaderHasRodAbility(map, *stack))
  {
    return false;
  }
  SpendAllMovement(map, stackId);
  AppearIfInvisible(logic, stackId);
  ChangedIds changed;
  AddContainer(map, CKelmoraScenario::PLAN, &changed);
  AddContainer(map, CKelmoraScenario::RODS, &changed);
  // Breaking a rod also changes relations between players, so diplomacy goes out along with the
  // plan and the rods.
  AddContainer(map, CKelmoraScenario::DIPLO, &changed);
  changed.Insert(stackId);
  CCmdEraseObjMsg erase;
  erase.AddErasedId(rodId);
  erase.AddObjects(changed, true);
  // Has to come before the rod is destroyed, because it is given only the rod's id, which leads to
  // nothing afterwards.
  ChangeRelationsForRod(map, player, rodId);
  const bool destroyed = ApplyDestroyRod(rodId, map, 1);
  SendUpdate(logic, changed);
  logic->SendToPlayers(erase);
  return destroyed;
}
