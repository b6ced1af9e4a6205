/*
 * Works out what the selected stack may aim at on a cell and which cursor says so.
 * FindTargetObject picks one object from the plan's list; ChooseTargetCursor turns it into a
 * cursor using the leader's state and the alliance rules, and CanMarkTarget applies a narrower
 * test to the same object for the marker. The cursor and the target flag are separate answers: a
 * cell can be a target and still keep the cursor it had. Nothing is stored between calls.
 */
#include "Strategic/Tasks/MapTargets.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Scenario/Visitors/Stacks/StackCells.h"
#include "Server/Rules/Owners.h"
#include "Strategic/Tasks/StratCursors.h"

#include <vector>

namespace
{
bool MapTargetsCanPlantRod(IKelmoraObjectMap* map, const CKelStack& stack)
{
  // A stack with no movement left skips the leader lookup and counts as unable to plant a rod.
  const IUsStackLeader* leader = stack.GetMovement() > 0 ? stack.FindLeaderType(map) : nullptr;
  return leader != nullptr && leader->HasLeaderAbility(&LLeaderAbility::L_ROD);
}

// The move check refuses every stack inside a city (it leaves the city
// by its own command first): for those, the cell alone is asked.
bool CanWalkTo(const MapTargetView& view, const CKelStack& stack, const MapPosition& cell)
{
  if (stack.GetInsideId() != nullptr)
    return CanStackEnter(view.map, *stack.GetId(), cell);
  return ApplyMoveStack(*stack.GetId(), cell, view.map, 0);
}

int MapTargetsActionCursor(const MapTargetLeader& leader, int otherwise)
{
  // A noble leader's own cursor replaces the usual action: an enemy city shows kNobleAction
  // instead of kAttack.
  return leader.noble ? StratCursor::kNobleAction : otherwise;
}

TargetCursor MapTargetsFortificationCursor(const MapTargetView& view, const CKelStack& stack,
                                           const CFortification& fortification, const MapTargetLeader& leader)
{
  // Ownership is settled before the alliance test, so the player's own city never reaches the
  // allied or attack cursors. It is a target only while no stack is in it.
  if (CKelmoraID::Equal(fortification.GetOwnerId(), view.player))
  {
    if (fortification.GetStackId() != nullptr)
      return {StratCursor::kPlain, false};
    return {StratCursor::kEnterOwnCity, true};
  }
  if (IsAlliedTarget(view.map, stack, *fortification.GetId()))
    return {StratCursor::kAlliedTarget, true};
  // A city neither owned nor allied needs a living leader that is no illusion; otherwise the cell
  // is no target at all.
  if (leader.alive && !leader.illusion)
    return {MapTargetsActionCursor(leader, StratCursor::kAttack), true};
  return {StratCursor::kPlain, false};
}

TargetCursor MapTargetsStackCursor(const MapTargetView& view, const CKelStack& stack, const CKelStack& target,
                                   const MapTargetLeader& leader, int unchanged)
{
  // This test comes first, so an invisible stack shows the move cursor, like an empty cell that
  // can be entered, whoever owns it and whatever the leader is.
  if (target.IsInvisible())
    return {StratCursor::kMove, true};
  if (IsAlliedTarget(view.map, stack, *target.GetId()))
    return {StratCursor::kAlliedTarget, true};
  // A dead noble leader keeps the earlier cursor, yet the cell still counts as a target.
  if (leader.noble)
    return {leader.alive ? StratCursor::kNobleAction : unchanged, true};
  // A dead leader that is neither noble nor an illusion loses the attack cursor only against a
  // stack inside a fortification; against one in the open it falls through to kAttack.
  if (leader.illusion || (!leader.alive && target.GetInsideId() != nullptr))
    return {unchanged, true};
  return {StratCursor::kAttack, true};
}
}

MapTargetLeader DescribeLeader(IKelmoraObjectMap* map, const CKelStack& stack)
{
  MapTargetLeader result;
  const CKelUnit* leader = stack.FindLeader(map);
  IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
  // Without a leader or its unit type all three flags stay false, which callers treat like a dead,
  // ordinary leader.
  if (type == nullptr)
    return result;
  result.alive = leader->IsAlive();
  result.noble = CastToNoble(type) != nullptr;
  result.illusion = CastToIllusion(type) != nullptr;
  return result;
}

bool IsCellHidden(const MapTargetView& view, const MapPosition& cell)
{
  // Without a local player no cell counts as hidden.
  return view.player != nullptr && GetPlayerCellFog(view.map, *view.player, cell);
}

std::optional<CKelmoraID> FindTargetObject(const MapTargetView& view, const CKelStack& stack,
                                           const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(view.map);
  std::vector<CKelmoraID> ids;
  if (plan == nullptr || !plan->GetObjectsAt(&ids, cell))
    return std::nullopt;
  for (const CKelmoraID& id : ids)
  {
    // A busy object does not block the cell: the search goes on to the next one in the plan's
    // list.
    if (view.isBusy && view.isBusy(id))
      continue;
    // The list's order decides between several candidates. With a bag listed before a rod, the bag
    // is returned and the rod is never looked at.
    switch (id.GetType())
    {
    case CFortification::kIdType:
    case CKelStack::kIdType:
    case CKelBag::kIdType:
      return id;
    case CKelSite::kIdType:
    {
      const CKelSite* site = FindObjectAs<CKelSite>(view.map, &id);
      return site != nullptr && SiteCoversCell(cell, *site) ? std::optional<CKelmoraID>(id) : std::nullopt;
    }
    case CKelRuin::kIdType:
    {
      const CKelRuin* ruin = FindObjectAs<CKelRuin>(view.map, &id);
      const bool open = ruin != nullptr && ruin->CoversCell(cell) && ruin->GetLooterId() == nullptr;
      return open ? std::optional<CKelmoraID>(id) : std::nullopt;
    }
    case CKelRod::kIdType:
      return MapTargetsCanPlantRod(view.map, stack) ? std::optional<CKelmoraID>(id) : std::nullopt;
    default:
      break;
    }
  }
  return std::nullopt;
}

bool IsAlliedTarget(IKelmoraObjectMap* map, const CKelStack& stack, const CKelmoraID& target)
{
  if (target.GetType() == CKelRod::kIdType)
  {
    const CKelRod* rod = FindObjectAs<CKelRod>(map, &target);
    return rod != nullptr && ArePlayersAllied(map, stack.GetOwnerId(), rod->GetOwnerId());
  }
  if (target.GetType() == CKelStack::kIdType)
  {
    const CKelStack* other = FindObjectAs<CKelStack>(map, &target);
    // A stack that cannot be found is handled like an invisible one, before its owner is asked
    // about.
    if (other == nullptr || other->IsInvisible())
      return false;
  }
  return IsAlliedWithOwner(map, stack.GetOwnerId(), &target);
}

TargetCursor ChooseTargetCursor(const MapTargetView& view, const CKelStack& stack, const MapPosition& start,
                                const MapPosition& cell, int unchanged)
{
  // Fog is tested before any lookup, so the cursor gives no hint of what stands on a hidden cell.
  if (IsCellHidden(view, cell))
    return {unchanged, false};
  const std::optional<CKelmoraID> found = FindTargetObject(view, stack, cell);
  if (!found)
  {
    // With no object to aim at, only movement can make the cell a target. If the stack starts at
    // (4,7), that cell gives the plain cursor, while (4,8) gives kMove when the stack can go
    // there.
    if (!(cell == start) && CanWalkTo(view, stack, cell))
      return {StratCursor::kMove, true};
    return {StratCursor::kPlain, false};
  }
  const MapTargetLeader leader = DescribeLeader(view.map, stack);
  // Sites and ruins need a living leader that is no illusion. Bags and rods are targets without
  // this.
  const bool acts = leader.alive && !leader.illusion;
  switch (found->GetType())
  {
  case CFortification::kIdType:
  {
    const CFortification* fortification = FindObjectAs<CFortification>(view.map, &*found);
    return fortification != nullptr ? MapTargetsFortificationCursor(view, stack, *fortification, leader)
                                    : TargetCursor{StratCursor::kPlain, false};
  }
  case CKelStack::kIdType:
  {
    const CKelStack* target = FindObjectAs<CKelStack>(view.map, &*found);
    return target != nullptr ? MapTargetsStackCursor(view, stack, *target, leader, unchanged)
                             : TargetCursor{StratCursor::kPlain, false};
  }
  case CKelBag::kIdType:
    // An illusion leader changes only the cursor here; the bag remains a target. A dead leader
    // still gets the pick-up cursor.
    return {leader.illusion ? unchanged : StratCursor::kPickUpBag, true};
  case CKelSite::kIdType:
    return acts ? TargetCursor{MapTargetsActionCursor(leader, StratCursor::kVisitSite), true}
                : TargetCursor{StratCursor::kPlain, false};
  case CKelRuin::kIdType:
    return acts ? TargetCursor{MapTargetsActionCursor(leader, StratCursor::kAttack), true}
                : TargetCursor{StratCursor::kPlain, false};
  case CKelRod::kIdType:
    return {IsAlliedTarget(view.map, stack, *found) ? StratCursor::kAlliedTarget : StratCursor::kRod, true};
  default:
    return {StratCursor::kPlain, false};
  }
}

bool CanMarkTarget(const MapTargetView& view, const CKelStack& stack, const MapPosition& cell)
{
  const std::optional<CKelmoraID> found = FindTargetObject(view, stack, cell);
  if (!found)
    return false;
  // Sites and ruins fall to the default and are never marked, although ChooseTargetCursor can
  // accept them as targets.
  switch (found->GetType())
  {
  case CKelStack::kIdType:
  {
    const CKelStack* target = FindObjectAs<CKelStack>(view.map, &*found);
    return target != nullptr && target->GetInsideId() == nullptr && !target->IsInvisible();
  }
  case CKelBag::kIdType:
  case CKelRod::kIdType:
    return true;
  case CFortification::kIdType:
  {
    const CFortification* fortification = FindObjectAs<CFortification>(view.map, &*found);
    // Only the corner cell itself passes: with the corner at (10,10), the cell (9,10) of the same
    // fortification is refused.
    return fortification != nullptr && fortification->GetStackId() != nullptr &&
           GetFortificationCorner(*found, view.map) == cell;
  }
  default:
    return false;
  }
}
