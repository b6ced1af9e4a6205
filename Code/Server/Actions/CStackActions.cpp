/*
 * Moves stacks over the map and settles what they meet: battles, site visits, and entering and
 * leaving cities. StackMove is the main path: it takes the stack out of a city if needed, walks it
 * along the route built by CStackMovePath, then hands over to EngageTarget for a fight or to
 * MeetObjectAtTarget for what lies on the last cell. From there control goes to EnterCity,
 * StackVisit or LeaderBreakRod, or back through CServerActions for bags and nobles. The methods
 * hand each other ids rather than objects and look the objects up anew on the scenario map.
 */
#include "Server/Actions/CStackActions.h"

#include "Client/Commands/CCmdStackEnterCityMsg.h"
#include "Client/Commands/CCmdStackExitCityMsg.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Stacks/CVisitorEnterFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/ClientPathCheck.h"
#include "Server/Rules/Directions.h"

#include <span>

namespace
{
// The fortification, ruin, site, bag or rod on the cell.
const CKelmoraID* ObjectOnCell(const IKelmoraObjectMap* map, const MapPosition& cell, int type)
{
  // Null stands for a cell without such an object and for a scenario without a plan alike.
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  return plan != nullptr ? plan->FindObjectAt(cell, type) : nullptr;
}

// A stack whose leader cannot be found counts as not led by a noble.
bool IsNobleLeader(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  return leader != nullptr && CastToNoble(leader->GetUnitType()) != nullptr;
}

// A stack inside a city leaves it onto the first cell of its path, which
// the path check takes only on the city's far corner or next to it, and the
// whole path must be one it can walk from there.
bool MayLeaveCityAlong(CKelmoraScenarioMap* map, const CKelStack& stack, const std::vector<CPathPoint>& path,
                       const MapPosition& start)
{
  // The empty test has to come before path.front(), which is undefined on an empty vector.
  if (stack.GetInsideId() == nullptr || path.empty() || MapPosition{path.front().x, path.front().y} != start)
  {
    return false;
  }
  // The exit is only tried here, with 0; ExitCity makes it with 1 once this has answered true.
  return CheckClientPath(map, *stack.GetId(), std::span<const CPathPoint>(path.data(), path.size()), false) &&
         ApplyExitFortification(*stack.GetId(), start, map, 0);
}

// Entering and leaving touch the same three things: the stack, the city and the plan, which knows
// what stands on which cell.
ChangedIds StackCityAndPlan(const IKelmoraObjectMap* map, const CKelmoraID& stack,
                            const CKelmoraID& fortification)
{
  ChangedIds ids;
  ids.Insert(stack);
  ids.Insert(fortification);
  AddContainer(map, CKelmoraScenario::PLAN, &ids);
  return ids;
}
}

// The answer tells whether the walk was carried out. How a fight or a meeting at its end turned
// out is not part of it.
bool CStackActions::StackMove(const CKelmoraID& player, const std::vector<CPathPoint>& path,
                              const CKelmoraID& stackId, const MapPosition& start,
                              const MapPosition& destination)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // A stack fighting a battle neither moves nor starts another.
  if (stack == nullptr || !IsPlayersStack(map, player, stackId) || IsInOpenBattle(logic, stackId))
  {
    return false;
  }
  // In the open, start has to equal the stack's real position. For a stack inside a city it is the
  // cell outside that the stack steps onto, so such a stack always takes this branch, and one in
  // the open with a wrong start is refused by MayLeaveCityAlong.
  if (start != *stack->GetPosition() || stack->GetInsideId() != nullptr)
  {
    // Nothing changes before the whole way out is known to be walkable.
    if (!MayLeaveCityAlong(map, *stack, path, start) || !ExitCity(player, stackId, start))
    {
      return false;
    }
  }
  // Compared after the exit, which has just moved the stack: if the destination is the first cell
  // outside the city, the move is already complete.
  if (*stack->GetPosition() == destination)
  {
    return true;
  }
  CStackMovePath walk(map, std::span<const CPathPoint>(path.data(), path.size()), stackId, destination,
                      false);
  if (!walk.HasPath())
  {
    return false;
  }
  // Read before the walk spends movement, because MeetObjectAtTarget has to know what the stack
  // had when it set out.
  const bool hadMovement = stack->GetMovement() > 0;
  const CKelmoraID* endObject = nullptr;
  if (hadMovement)
  {
    // The object the walk ended at goes before the one on the target. A stack that set out without
    // movement gets neither, so it starts no fight here.
    endObject = walk.GetEndObject() != nullptr ? walk.GetEndObject() : walk.GetTargetObject(false);
  }
  // The id is copied now, because the pointer refers to data that may change once the stack moves.
  const std::optional<CKelmoraID> engaged =
      endObject != nullptr ? std::optional<CKelmoraID>(*endObject) : std::nullopt;
  CStackMovePath::Points points;
  walk.AppendPoints(&points, false);
  // A single point is just the cell the stack stands on. Nothing is spent or walked then, but a
  // fight with a neighbour can still follow below.
  if (points.size() > 1)
  {
    walk.SpendMovement();
    ky_vector<POINT> cells;
    for (const CPathPoint& point : points)
    {
      cells.push_back(POINT{point.x, point.y});
    }
    if (!MoveStackAlongPoints(logic, stackId, cells, engaged.has_value()))
    {
      return false;
    }
  }
  const std::optional<CKelmoraID> met =
      walk.GetMetObject() != nullptr ? std::optional<CKelmoraID>(*walk.GetMetObject()) : std::nullopt;
  // Both sides are made to appear even if no fight follows from the meeting.
  if (met)
  {
    AppearIfInvisible(logic, stackId);
    AppearIfInvisible(logic, *met);
  }
  if (engaged)
  {
    AppearIfInvisible(logic, stackId);
    // When something was met on the way, the sides are turned round: the met object takes the
    // first place, which the walking stack has in the other call, and the stack becomes its
    // target.
    if (met)
    {
      EngageTarget(logic, *met, stackId, true);
    }
    else
    {
      EngageTarget(logic, stackId, *engaged, false);
    }
  }
  else if (walk.EndsAtReachable())
  {
    // Reached only when nothing was engaged. The answer is not used: a walk that ends at a city
    // the stack may not enter is still a completed move.
    MeetObjectAtTarget(player, hadMovement, stackId, destination);
  }
  logic->SendRefreshObject(stackId, 0);
  return true;
}

// The kinds of object are tried in a fixed order and the first that applies ends the meeting,
// except for a site: after it the same cell is still searched for a bag and a rod. A cell with
// none of them answers true.
bool CStackActions::MeetObjectAtTarget(const CKelmoraID& player, bool hadMovement, const CKelmoraID& stackId,
                                       const MapPosition& destination)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  if (const CKelmoraID* fortificationId = ObjectOnCell(map, destination, CFortification::kIdType))
  {
    const CFortification* fortification = FindObjectAs<CFortification>(map, fortificationId);
    const CKelmoraID* owner = fortification != nullptr ? fortification->GetOwnerId() : nullptr;
    // Both owners must be known and equal, and no other stack may be inside. A city that fails
    // this ends the meeting with false, and nothing else on the cell is looked at.
    if (owner != nullptr && stack->GetOwnerId() != nullptr && *owner == *stack->GetOwnerId() &&
        fortification->GetStackId() == nullptr)
    {
      return EnterCity(player, stackId, *fortificationId);
    }
    return false;
  }
  // Without movement at the start of the walk the ruin is passed over and the search goes on with
  // the next kind.
  if (const CKelmoraID* ruin = ObjectOnCell(map, destination, CKelRuin::kIdType);
      ruin != nullptr && hadMovement)
  {
    return stack->IsLeaderAlive(map) && EngageTarget(logic, stackId, *ruin, false);
  }
  if (const CKelmoraID* site = ObjectOnCell(map, destination, CKelSite::kIdType);
      site != nullptr && hadMovement)
  {
    if (!stack->IsLeaderAlive(map))
    {
      return false;
    }
    const CKelmoraID siteId = *site;
    // A noble does not make the ordinary visit; the rule for nobles takes over with the site as
    // its target.
    if (IsNobleLeader(map, *stack))
    {
      // The leader's id can be read without a test, since IsNobleLeader has just found the
      // leader's unit.
      const CKelmoraID noble = *stack->GetLeaderId();
      logic->GetActions()->NobleChooseAction(stackId, noble, siteId);
    }
    else
    {
      StackVisit(player, stackId, siteId);
    }
  }
  // As for a city, hadMovement is not asked for: a stack that set out with no points left can pick
  // up a bag.
  if (const CKelmoraID* bag = ObjectOnCell(map, destination, CKelBag::kIdType))
  {
    const CKelmoraID bagId = *bag;
    return logic->GetActions()->PickupBag(player, stackId, bagId);
  }
  if (const CKelmoraID* rod = ObjectOnCell(map, destination, CKelRod::kIdType); rod != nullptr && hadMovement)
  {
    const CKelmoraID rodId = *rod;
    return LeaderBreakRod(player, stackId, rodId);
  }
  return true;
}

// The target may be a stack, a ruin or a fortification. If a stack holds the fortification, that
// stack is fought in its place; an empty one is engaged itself.
bool CStackActions::StackBattle(const CKelmoraID& player, const CKelmoraID& stackId, const CKelmoraID& target)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // A stack fighting a battle neither moves nor starts another.
  if (stack == nullptr || !IsPlayersStack(map, player, stackId) || IsInOpenBattle(logic, stackId))
  {
    return false;
  }
  if (!CanAttackTarget(map, stackId, target))
  {
    // The refused request came from a client that took the attack for possible, so both objects
    // are sent again to bring its picture in line with the server's.
    ChangedIds ids;
    ids.Insert(stackId);
    ids.Insert(target);
    logic->SendRefresh(ids, 0);
    return false;
  }
  CKelmoraID defender = target;
  if (const CFortification* fortification = FindObjectAs<CFortification>(map, &target))
  {
    if (fortification->GetStackId() != nullptr)
    {
      defender = *fortification->GetStackId();
    }
    else
    {
      return EngageTarget(logic, stackId, target, false);
    }
  }
  bool engaged = false;
  if (const CKelStack* defending = FindObjectAs<CKelStack>(map, &defender))
  {
    // A missing owner on either side counts as foreign, so a stack without an owner can be
    // attacked.
    const bool foreign = defending->GetOwnerId() == nullptr || stack->GetOwnerId() == nullptr ||
                         *defending->GetOwnerId() != *stack->GetOwnerId();
    // A defender inside a city needs no adjacency test here, only a living leader on the attacking
    // side; one in the open must stand next to the attacker.
    const bool reach = defending->GetInsideId() != nullptr ? stack->IsLeaderAlive(map)
                                                           : IsTargetAdjacent(map, stackId, defender);
    // EngageTarget comes last, so the fight starts only when all the other conditions hold.
    engaged = !defending->IsInvisible() && foreign && reach && EngageTarget(logic, stackId, defender, false);
  }
  else if (const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &target))
  {
    // A ruin that already has a looter is not fought again, and a stack led by a noble does not
    // fight ruins.
    engaged = ruin->GetLooterId() == nullptr && !IsNobleLeader(map, *stack) &&
              EngageTarget(logic, stackId, target, false);
  }
  // The two differ only for a city held by a stack. EngageTarget was given just the stack then, so
  // the city needs its own refresh.
  if (engaged && defender != target)
  {
    logic->SendRefreshObject(target, 0);
  }
  return engaged;
}

bool CStackActions::StackVisit(const CKelmoraID& player, const CKelmoraID& stackId, const CKelmoraID& siteId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelSite* site = FindObjectAs<CKelSite>(map, &siteId);
  if (stack == nullptr || site == nullptr || !IsPlayersStack(map, player, stackId) ||
      !stack->IsLeaderAlive(map) || !IsStackNextToSite(map, stackId, siteId))
  {
    return false;
  }
  AppearIfInvisible(logic, stackId);
  // Only the first visitor is recorded. A later visit leaves the site as it is but still succeeds
  // and sends the visit command.
  const bool recorded = site->GetVisiterId() == nullptr && ApplyChangeSiteVisitState(siteId, &player, map, 1);
  CCmdStackVisitMsg visit(stackId, siteId);
  visit.AddObject(stackId, false);
  visit.AddObject(siteId, false);
  if (recorded)
  {
    logic->SendRefreshObject(siteId, 0);
  }
  // The visit concerns the visiting player alone, so the command is not sent to the others.
  logic->SendToPlayer(visit, player);
  return true;
}

// The player is not looked at; MeetObjectAtTarget compares the owners of stack and city before it
// calls this.
bool CStackActions::EnterCity(const CKelmoraID& /*player*/, const CKelmoraID& stackId,
                              const CKelmoraID& fortificationId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || stack->GetInsideId() != nullptr ||
      FindObjectAs<CFortification>(map, &fortificationId) == nullptr)
  {
    return false;
  }
  const MapPosition here = *stack->GetPosition();
  const MapPosition corner = GetFortificationCorner(fortificationId, map);
  // With the corner at 10,10 a stack at 11,11 may enter and one at 12,10 may not.
  if (!IsWithinOneCell(here, corner))
  {
    return false;
  }
  stack->SetFacing(DirectionBetween(here, corner));
  if (!ApplyEnterFortification(stackId, fortificationId, map, 0))
  {
    return false;
  }
  ky_vector<POINT> points;
  points.push_back(ToPoint(here));
  points.push_back(ToPoint(corner));
  CCmdStackEnterCityMsg enter(stackId, stack->GetOwnerId(), fortificationId, points);
  const bool entered = ApplyEnterFortification(stackId, fortificationId, map, 1);
  const ChangedIds ids = StackCityAndPlan(map, stackId, fortificationId);
  // The objects are added after the entry, so none of them can go out in the state it had before.
  enter.AddObjects(ids, true);
  logic->SendToPlayers(enter);
  logic->SendRefresh(ids, 0);
  if (entered)
  {
    AppearIfInvisible(logic, stackId);
  }
  return entered;
}

// Only the step onto the cell is tested here. StackMove has the rest of the route checked by
// MayLeaveCityAlong before it calls this.
bool CStackActions::ExitCity(const CKelmoraID& /*player*/, const CKelmoraID& stackId, const MapPosition& cell)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || stack->GetInsideId() == nullptr || !ApplyExitFortification(stackId, cell, map, 0))
  {
    return false;
  }
  // Copied before the exit, because afterwards the stack is no longer inside and could not name
  // the city for the refresh.
  const CKelmoraID fortificationId = *stack->GetInsideId();
  const MapPosition corner = GetFortificationCorner(fortificationId, map);
  ky_vector<POINT> points;
  points.push_back(ToPoint(corner));
  points.push_back(ToPoint(cell));
  CCmdStackExitCityMsg exit(stackId, stack->GetOwnerId(), points);
  ApplyExitFortification(stackId, cell, map, 1);
  const ChangedIds ids = StackCityAndPlan(map, stackId, fortificationId);
  exit.AddObjects(ids, true);
  // The stack looks the way it walked, from the corner outwards; EnterCity turns it the opposite
  // way, towards the corner.
  stack->SetFacing(DirectionBetween(corner, cell));
  logic->SendToPlayers(exit);
  logic->SendRefresh(ids, 0);
  return true;
}
