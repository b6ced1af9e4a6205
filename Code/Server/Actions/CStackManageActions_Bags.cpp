/*
 * Carries out the three bag actions on the server's scenario map and tells the clients about them.
 * An action first resolves its ids and checks ownership and distance, and returns false before
 * changing anything if a check fails. It then changes the map, sends its command and refreshes the
 * objects touched. A dropped bag may start empty, so picking up and closing share one routine that
 * removes a bag without items.
 */
#include "Server/Actions/CStackManageActions.h"

#include "Client/Commands/CCmdCloseBagMsg.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdOpenBagMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Places.h"

#include <vector>

namespace
{
// The bag list and the plan go together here because a bag is held in the one and found by cell
// through the other; both are refreshed when a bag appears or goes.
ChangedIds BagContainers(const IKelmoraObjectMap* map)
{
  ChangedIds ids;
  AddContainer(map, CKelmoraScenario::BAGS, &ids);
  AddContainer(map, CKelmoraScenario::PLAN, &ids);
  return ids;
}

// Takes the empty bag off the map: the erase command (naming also the
// extra objects) goes to all, then the refresh of the bag containers.
bool EraseEmptyBag(CKelServerLogic* logic, const CKelmoraID& bag, const ChangedIds& extra)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const ChangedIds containers = BagContainers(map);
  CCmdEraseObjMsg erase;
  erase.AddErasedId(bag);
  erase.AddObjects(extra, true);
  erase.AddObjects(containers, true);
  // The command is filled in before the bag leaves the map and sent after it. The result handed
  // back is that of the removal.
  const bool erased = ApplyEraseBag(bag, map, 1);
  logic->SendToPlayers(erase);
  logic->SendRefresh(containers, 0);
  return erased;
}

bool IsBagEmpty(const CKelBag& bag)
{
  return bag.GetInventory()->GetItemCount() == 0;
}

// One of the player's stacks stands on or next to the cell.
bool HasStackNear(const IKelmoraObjectMap* map, const CKelmoraID& player, const MapPosition& cell)
{
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
  {
    return false;
  }
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    // Both conditions must hold for the same stack: another player's stack next to the bag does
    // not count, nor does the player's own stack two cells away.
    if (IsPlayersObject(map, player, *it) && IsWithinOneCell(GetObjectMapPosition(map, *it), cell))
    {
      return true;
    }
  }
  return false;
}
}

bool CStackManageActions::PickupBag(const CKelmoraID& player, const CKelmoraID& stackId,
                                    const CKelmoraID& bagId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelBag* bag = FindObjectAs<CKelBag>(map, &bagId);
  // Nothing has changed yet at this point, so a wrong id, a foreign stack or a bag out of reach
  // ends the action without any message.
  if (stack == nullptr || bag == nullptr || !IsPlayersStack(map, player, stackId) ||
      !IsWithinOneCell(*bag->GetPosition(), *stack->GetPosition()))
  {
    return false;
  }
  const MapPosition position = *bag->GetPosition();
  // The ids are copied first because each transfer takes an item out of the inventory, which would
  // shift the indexes of a loop running over it directly.
  std::vector<CKelmoraID> items;
  for (int i = 0; i < bag->GetInventory()->GetItemCount(); ++i)
  {
    items.push_back(*bag->GetInventory()->GetItemAt(i));
  }
  // What cannot move stays in the bag, and only what moved is announced.
  NetIdSet moved;
  for (auto it = items.rbegin(); it != items.rend(); ++it)
  {
    if (TransferItem(map, bagId, stackId, *it))
    {
      moved.Insert(*it);
    }
  }
  AppearIfInvisible(logic, stackId);
  // With three items and none moved there is no pickup to announce. A bag that was empty from the
  // start is still announced, with an empty set, since it is about to disappear.
  if (!moved.IsEmpty() || items.empty())
  {
    CCmdPickupBagMsg pickup(stackId, ToPoint(position), moved);
    pickup.AddObject(stackId, true);
    pickup.AddObject(bagId, true);
    logic->SendToPlayers(pickup);
  }
  logic->SendRefreshObject(stackId, 0);
  // If two of three items moved, the players have heard of those two, the bag stays with the
  // third, and the result is false.
  if (!IsBagEmpty(*bag))
  {
    logic->SendRefreshObject(bagId, 0);
    return false;
  }
  // The stack is named in the erase command as well, because it is the one that took the items.
  ChangedIds withStack;
  withStack.Insert(stackId);
  return EraseEmptyBag(logic, bagId, withStack);
}

bool CStackManageActions::DropBag(const CKelmoraID& player, const CKelmoraID& stackId,
                                  const MapPosition& cell)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (stack == nullptr || plan == nullptr || !IsPlayersStack(map, player, stackId) ||
      !IsWithinOneCell(cell, *stack->GetPosition()))
  {
    return false;
  }
  // A bag already lying on the cell is used again, so dropping twice on one cell does not make a
  // second bag.
  if (plan->FindObjectAt(cell, CKelBag::kIdType) == nullptr)
  {
    if (!ApplyCreateBag(cell, ChooseBagImage(map, cell).c_str(), map, 1))
    {
      return false;
    }
    // The new bag's id is known only to the plan, so it is looked up there and refreshed together
    // with the containers.
    ChangedIds created = BagContainers(map);
    if (const CKelmoraID* bag = plan->FindObjectAt(cell, CKelBag::kIdType))
    {
      created.Insert(*bag);
    }
    logic->SendRefresh(created, 0);
  }
  // This lookup serves both cases, the bag that was already there and the one just made.
  const CKelmoraID* bag = plan->FindObjectAt(cell, CKelBag::kIdType);
  if (bag == nullptr)
  {
    return false;
  }
  // The plan hands out a pointer to its own id, so a copy is kept for the calls that follow.
  const CKelmoraID bagId = *bag;
  AppearIfInvisible(logic, stackId);
  CCmdOpenBagMsg open(bagId, stackId);
  open.AddObject(bagId, false);
  open.AddObject(stackId, false);
  // Only the acting player gets the open command, while pickup and close commands go to all
  // players.
  logic->SendToPlayer(open, player);
  logic->SendRefreshObject(stackId, 0);
  return true;
}

bool CStackManageActions::CloseBag(const CKelmoraID& player, const CKelmoraID& bagId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelBag* bag = FindObjectAs<CKelBag>(map, &bagId);
  if (bag == nullptr || !HasStackNear(map, player, *bag->GetPosition()))
  {
    return false;
  }
  CCmdCloseBagMsg close;
  logic->SendToPlayers(close);
  // A bag with items stays and the action succeeds at once. An empty one is removed, and then the
  // result depends on that removal; this is how a bag that was opened and never filled goes away.
  return !IsBagEmpty(*bag) || EraseEmptyBag(logic, bagId, ChangedIds());
}
