/*
 * Removes a stack from the game and moves its items. DestroyStack first checks whether the loss
 * wins the scenario, then gathers from the living stack what the messages need, hands the items to
 * the destroyer, kills the stack and tells the clients. Last, it may pass an emptied city to the
 * taker. TransferAllItems and TransferItem do the item work and can be used alone.
 */
#include "Server/Actions/StackDestruction.h"

#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdStackDestroyedMsg.h"
#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Stacks/CVisitorKillStack.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/CityCapture.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Objectives.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"

#include <optional>
#include <vector>

namespace
{
// A bag can be a source of items but is refused as a receiver.
bool CanReceiveItems(const CKelmoraID& id)
{
  return id.GetType() == CKelStack::kIdType || id.GetType() == CFortification::kIdType;
}

// Returns copies of the identifiers, so the walk in TransferAllItems is not disturbed when each
// transfer shortens the inventory.
std::vector<CKelmoraID> ItemsOf(const IKelmoraObjectMap* map, const CKelmoraID& holder)
{
  std::vector<CKelmoraID> items;
  if (const CKelInventory* inventory = GetInventoryOf(holder, map))
  {
    for (int i = 0; i < inventory->GetItemCount(); ++i)
    {
      items.push_back(*inventory->GetItemAt(i));
    }
  }
  return items;
}

CTurnNumber CurrentTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}

// What a removed stack leaves on its cell, for the refresh.
void AddLeftOnCell(const IKelmoraObjectMap* map, const MapPosition& cell, ChangedIds* ids)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan == nullptr)
  {
    return;
  }
  if (const CKelmoraID* bag = plan->FindObjectAt(cell, CKelBag::kIdType))
  {
    ids->Insert(*bag);
    AddContainer(map, CKelmoraScenario::BAGS, ids);
    // The plan is refreshed along with the bag list, as the plan is what ties the object to its
    // cell.
    AddContainer(map, CKelmoraScenario::PLAN, ids);
  }
  if (const CKelmoraID* tomb = plan->FindObjectAt(cell, CKelTomb::kIdType))
  {
    ids->Insert(*tomb);
    AddContainer(map, CKelmoraScenario::TOMBS, ids);
    AddContainer(map, CKelmoraScenario::PLAN, ids);
  }
}
}

bool TransferItem(IKelmoraObjectMap* map, const CKelmoraID& source, const CKelmoraID& receiver,
                  const CKelmoraID& item)
{
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &source))
  {
    for (int slot = 0; slot < 2; ++slot)
    {
      const CKelmoraID* worn = stack->GetEquippedItem(slot);
      // Each slot is compared with the item, so what the leader wears in the other slot stays on.
      if (worn != nullptr && *worn == item && !ApplyUnEquipItem(source, slot, map, 1))
      {
        return false;
      }
    }
  }
  // With the same stack as source and receiver, taking the item off is all there is to do.
  return source == receiver || ApplyExchangeItem(source, receiver, item, map, 1);
}

bool TransferAllItems(IKelmoraObjectMap* map, const CKelmoraID& source, const CKelmoraID& receiver)
{
  // Checked before the first item moves, so a wrong receiver leaves the source untouched.
  if (!CanReceiveItems(receiver))
  {
    return false;
  }
  const std::vector<CKelmoraID> items = ItemsOf(map, source);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
  {
    if (!TransferItem(map, source, receiver, *it))
    {
      return false;
    }
  }
  return true;
}

bool DestroyStack(CKelServerLogic* logic, const CKelmoraID* destroyer, const CKelmoraID* player,
                  const CKelmoraID& stackId)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (player != nullptr)
  {
    // Asked while the stack still exists. On a win the game ends here and true is returned, with
    // the stack neither killed nor announced as destroyed.
    if (const CKelmoraID* winner = FindDestroyStackWinner(map, stackId, player))
    {
      logic->EndGame(*winner);
      return true;
    }
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  // Both erase messages are filled now, because the group cannot be asked for its units after the
  // kill; they are sent near the end.
  CCmdEraseObjMsg eraseStack;
  eraseStack.AddErasedId(stackId);
  CCmdEraseObjMsg eraseUnits;
  if (const CKelUnitGroup* group = stack->GetGroup())
  {
    CKelUnitGroup::IdSet units;
    group->CollectUnitIds(&units);
    for (const CKelmoraID& unit : units)
    {
      eraseUnits.AddErasedId(unit);
    }
  }
  // Position and illusion state are also read ahead of the kill.
  const MapPosition position = *stack->GetPosition();
  const bool illusion = stack->IsLeaderIllusion(map);
  CCmdStackDestroyedMsg destroyed(stackId, ToPoint(position),
                                  destroyer != nullptr && player != nullptr ? 1 : 0);
  destroyed.AddObject(stackId, true);
  if (destroyer != nullptr)
  {
    destroyed.AddObject(*destroyer, true);
  }

  // Who gains from the destruction: the destroyer's owner if a destroyer is given, even when a
  // player is passed too; otherwise the player. A destroyer without an owner leaves this empty.
  std::optional<CKelmoraID> taker;
  if (destroyer != nullptr)
  {
    const CKelmoraID* owner = GetObjectOwner(map, destroyer);
    if (owner != nullptr)
    {
      taker = *owner;
    }
  }
  else if (player != nullptr)
  {
    taker = *player;
  }
  std::optional<CCmdPickupBagMsg> pickup;
  bool itemsStayed = false;
  // A spell passes a player but no destroyer, so no items are moved for it here.
  if (destroyer != nullptr && taker)
  {
    const std::vector<CKelmoraID> items = ItemsOf(map, stackId);
    if (!items.empty())
    {
      NetIdSet taken;
      for (const CKelmoraID& item : items)
      {
        taken.Insert(item);
      }
      // The message lists the items before the transfer, since afterwards the stack's inventory no
      // longer holds them.
      pickup.emplace(*destroyer, ToPoint(position), taken);
      pickup->AddObject(stackId, true);
      pickup->AddObject(*destroyer, true);
    }
    itemsStayed = !TransferAllItems(map, stackId, *destroyer);
  }

  const CKelmoraID* inside = stack->GetInsideId();
  // Copied out of the stack, as the identifier is needed after the stack is gone.
  const std::optional<CKelmoraID> fortification =
      inside != nullptr ? std::optional<CKelmoraID>(*inside) : std::nullopt;
  // When an item could not be moved, the kill is not even tried and the stack stays.
  const bool killed = !itemsStayed && ApplyKillStack(stackId, taker ? &*taker : nullptr, CurrentTurn(map),
                                                     ChooseBagImage(map, position).c_str(), map, 1);
  if (!killed)
  {
    // The stack stands on: the clients only learn what moved before.
    ChangedIds kept;
    kept.Insert(stackId);
    if (destroyer != nullptr)
    {
      kept.Insert(*destroyer);
    }
    logic->SendRefresh(kept, 0);
    return false;
  }

  ChangedIds refreshed;
  refreshed.Insert(stackId);
  for (int container :
       {CKelmoraScenario::PLAN, CKelmoraScenario::STACKS, CKelmoraScenario::UNITS, CKelmoraScenario::SPELLS})
  {
    AddContainer(map, container, &refreshed);
  }
  if (destroyer != nullptr)
  {
    refreshed.Insert(*destroyer);
  }
  // For a stack in a fortification the fortification itself is refreshed; in the open, the bag or
  // tomb on the cell is.
  if (fortification)
  {
    refreshed.Insert(*fortification);
  }
  else
  {
    AddLeftOnCell(map, position, &refreshed);
  }

  // An illusion beaten by an owned stack gets its own announcement instead of the usual one.
  if (illusion && destroyer != nullptr && taker)
  {
    CCmdStackIllusionMsg shown(*destroyer, stackId);
    shown.AddObjects(refreshed, true);
    logic->SendToPlayers(shown);
  }
  else
  {
    destroyed.AddObjects(refreshed, true);
    logic->SendToPlayers(destroyed);
  }
  // The clients get the announcement, then the refreshed objects, then the taker alone gets the
  // pickup, and the erasures come last.
  logic->SendRefresh(refreshed, 0);
  if (pickup && taker)
  {
    logic->SendToPlayer(*pickup, *taker);
  }
  eraseStack.AddObjects(refreshed, true);
  eraseUnits.AddObjects(refreshed, true);
  logic->SendToPlayers(eraseStack);
  logic->SendToPlayers(eraseUnits);

  // Counted after the kill, so the dead stack no longer defends: a city whose garrison still has a
  // living unit is not taken.
  if (fortification && taker && CountLivingUnits(map, *fortification) == 0)
  {
    CaptureCity(logic, *fortification, destroyer, *taker, false);
  }
  return true;
}
