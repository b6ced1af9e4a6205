/*
 * Carries a stack through walking up to a target and engaging it. The adjacency and movement
 * checks decide whether an attack is possible, MoveStackAlongPoints makes the walk and shows it to
 * the clients, and EngageTarget picks what follows: destroying an illusion, a noble's mission, a
 * battle or a city's capture. EngageTarget checks neither distance nor movement, so callers use
 * CanAttackTarget for that.
 */
#include "Server/Actions/StackEngagement.h"

#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CCmdStackAppearMsg.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/BattleStart.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Actions/CityCapture.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Directions.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/Relations.h"

#include <cstdlib>

namespace
{
// Diagonals count: (4, 4) and (5, 5) are within one cell, (4, 4) and (6, 4) are not. The same cell
// counts as well.
bool WithinOneCell(const MapPosition& a, const MapPosition& b)
{
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

// A ruin covers several cells, so its distance is measured from its far corner, worked out from
// position and size.
MapPosition RuinCorner(const CKelRuin& ruin)
{
  return GetFarCorner(*ruin.GetPosition(), *ruin.GetSize());
}

bool IsIllusionStack(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
  return stack != nullptr && stack->IsLeaderIllusion(map);
}

bool IsNobleLed(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  return leader != nullptr && CastToNoble(leader->GetUnitType()) != nullptr;
}
}

bool IsTargetAdjacent(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& target)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  const MapPosition here = *stack->GetPosition();
  if (const CKelStack* other = FindObjectAs<CKelStack>(map, &target))
  {
    if (other->GetInsideId() == nullptr)
    {
      return WithinOneCell(here, *other->GetPosition());
    }
    // A stack inside a fortification is reached through the fortification, so the corner of that
    // building counts and not the stack's own position.
    return WithinOneCell(here, GetFortificationCorner(*other->GetInsideId(), map));
  }
  if (FindObjectAs<CFortification>(map, &target) != nullptr)
  {
    return WithinOneCell(here, GetFortificationCorner(target, map));
  }
  if (const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &target))
  {
    return WithinOneCell(here, RuinCorner(*ruin));
  }
  // A target that is no stack, fortification or ruin is never adjacent.
  return false;
}

bool CanAttackTarget(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& target)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  return stack != nullptr && stack->GetMovement() > 0 && IsTargetAdjacent(map, stackId, target);
}

bool ChargeHalfMovement(IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  const int allowance = stack->GetLeaderMoveAllowance(map);
  // Half of the leader's full allowance, not of what is left, rounded up: 7 costs 4.
  return ApplyChangeStackMoveAllowance(stackId, (allowance + 1) / 2, map, 1);
}

bool SpendAllMovement(IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // The cost is exactly what the stack has left.
  return stack != nullptr && ApplyChangeStackMoveAllowance(stackId, stack->GetMovement(), map, 1);
}

// True comes back in each case, also for a missing or already visible stack, so the result does
// not tell whether anything appeared. The clients hear of it just when the state really changed.
bool AppearIfInvisible(CKelServerLogic* logic, const CKelmoraID& stackId)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || !stack->IsInvisible() || !ApplyInvisibleStack(stackId, false, map, 1))
  {
    return true;
  }
  CCmdStackAppearMsg appear(stackId);
  appear.AddObject(stackId, true);
  logic->SendToPlayers(appear);
  logic->SendRefreshObject(stackId, 0);
  return true;
}

bool MoveStackAlongPoints(CKelServerLogic* logic, const CKelmoraID& stackId, const ky_vector<POINT>& points,
                          bool engagementFollows)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || points.empty())
  {
    return false;
  }
  CCmdMoveStackMsg walk(stackId, stack->GetOwnerId(), points, engagementFollows ? 1 : 0);
  // Copied before the move, which changes the stack's position; the facing below may need the old
  // one.
  const MapPosition start = *stack->GetPosition();
  const POINT& last = points.back();
  const bool moved = ApplyMoveStack(stackId, {last.x, last.y}, map, 1);
  const CKelmoraID* owner = stack->GetOwnerId();
  if (owner != nullptr)
  {
    // The move is given the last point alone, so the fog along the way has to be lifted point by
    // point.
    for (const POINT& point : points)
    {
      UnfogAroundStack(map, stackId, point.x, point.y, nullptr);
    }
  }
  // The facing follows the last step. For points (3, 3), (4, 3), (4, 4) it runs from (4, 3) to (4,
  // 4); a walk of one point runs from the starting cell.
  const POINT& before = points.size() > 1 ? points[points.size() - 2] : POINT{start.x, start.y};
  stack->SetFacing(DirectionBetween({before.x, before.y}, {last.x, last.y}));
  if (!moved)
  {
    return false;
  }
  ChangedIds refreshed;
  refreshed.Insert(stackId);
  AddContainer(map, CKelmoraScenario::PLAN, &refreshed);
  if (owner != nullptr)
  {
    // The walk uncovered cells for the owner, so that player's fog is refreshed with the stack and
    // the plan.
    AddPlayerFog(map, *owner, &refreshed);
  }
  if (const CKelUnitGroup* group = stack->GetGroup())
  {
    CKelUnitGroup::IdSet units;
    group->CollectUnitIds(&units);
    walk.AddObjects(units, true);
  }
  walk.AddObjects(refreshed, true);
  logic->SendToPlayers(walk);
  logic->SendRefresh(refreshed, 0);
  return true;
}

bool EngageTarget(CKelServerLogic* logic, const CKelmoraID& stackId, const CKelmoraID& target, bool skipNoble)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  const CKelmoraID* owner = stack->GetOwnerId();
  // Tested first, so an illusion is destroyed without a battle or a change in relations, even by a
  // noble's stack. The attacker pays half its allowance whether or not the destruction succeeds.
  if (IsIllusionStack(map, target))
  {
    const bool destroyed = DestroyStack(logic, &stackId, owner, target);
    ChargeHalfMovement(map, stackId);
    return destroyed;
  }
  // With skipNoble set, a stack led by a noble goes on to the ordinary engagement below.
  if (!skipNoble && IsNobleLed(map, *stack))
  {
    // A noble chooses its mission rather than fight.
    const CKelmoraID noble = *stack->GetLeaderId();
    return logic->GetActions()->NobleChooseAction(stackId, noble, target);
  }
  if (owner != nullptr)
  {
    // Relations change before the battle or capture starts, and the clients get the new state
    // first. An ownerless attacker has no relations to change.
    ChangeRelationsForAttack(map, *owner, target);
    logic->SendRefreshObject(ContainerId(map, CKelmoraScenario::DIPLO), 0);
  }
  // A city with a living unit must be fought for; one without falls through to the capture.
  if (CountLivingUnits(map, target) > 0)
  {
    return BeginBattle(logic, stackId, target);
  }
  if (FindObjectAs<CFortification>(map, &target) != nullptr && owner != nullptr)
  {
    // The owner is copied, so the capture does not depend on a pointer obtained from the stack.
    const CKelmoraID player = *owner;
    return CaptureCity(logic, target, &stackId, player, false);
  }
  // Nobody to fight and nothing to capture still counts as success.
  return true;
}
