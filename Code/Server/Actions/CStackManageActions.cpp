/*
 * Carries out on the server the orders by which a player manages stacks and garrisons: hiring,
 * dismissing, rearranging, exchanging and wearing items, upgrading leaders, using potions, healing
 * and reviving. Handlers look up their objects in the scenario map, change it through Apply calls,
 * and then tell the clients which ids to update, refresh or erase. A last argument of 0 in an
 * Apply call is a trial and 1 is the real change. Where an order costs money, the bank is changed
 * after the unit or stack, so a failed change is not charged.
 */
#include "Server/Actions/CStackManageActions.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/IItemExPotionHeal.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgrade.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Scenario/Visitors/Units/CVisitorReOrderGroup.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/StackDestruction.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Healing.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>
#include <vector>

namespace
{
CTurnNumber StackManageCurrentTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
}

// Null covers an unknown type, a type that is not a soldier and a soldier without a cost. The
// hiring methods test for it before they read the price.
const CCurrency* EnrollCost(const CKelmoraID& type)
{
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(type));
  return soldier != nullptr ? soldier->GetEnrollCost() : nullptr;
}

bool IsListed(const std::vector<CKelmoraID>& list, const CKelmoraID& id)
{
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A stack holder stands in a city; a city holds its garrison itself.
bool IsInCity(const IKelmoraObjectMap* map, const CKelmoraID& holder)
{
  // The stack is tried first, and only an id that is no stack is looked up as a fortification. A
  // stack in the open has no inside id and so counts as not in a city.
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &holder);
  return stack != nullptr ? stack->GetInsideId() != nullptr
                          : FindObjectAs<CFortification>(map, &holder) != nullptr;
}

// The unit lies in the holder's group.
bool IsUnitOf(const IKelmoraObjectMap* map, const CKelmoraID& unit, const CKelmoraID& holder)
{
  // A unit that lies in no group gives null and so belongs to no holder.
  const CKelmoraID* group = FindUnitContainerId(map, unit);
  return group != nullptr && *group == holder;
}

void AddStackUnits(const IKelmoraObjectMap* map, const CKelmoraID& stackId, ChangedIds* ids)
{
  const CKelUnitGroup* group = GetUnitGroup(map, stackId);
  // A stack without a group adds nothing, and the ids already gathered stay.
  if (group != nullptr)
  {
    CKelUnitGroup::IdSet units;
    group->CollectUnitIds(&units);
    for (const CKelmoraID& unit : units)
    {
      ids->Insert(unit);
    }
  }
}

bool HoldsItem(const IKelmoraObjectMap* map, const CKelmoraID& holder, const CKelmoraID& item)
{
  // FindItem gives a position, so 0 is a hit and a negative number means the item is absent.
  const CKelInventory* inventory = GetInventoryOf(holder, map);
  return inventory != nullptr && inventory->FindItem(item) >= 0;
}

// The slot in which the stack's leader wears the item; -1 when it does not.
int WornSlot(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& item)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // A holder that is not a stack, such as a city, never enters the loop and gives -1, the same
  // answer as for an item that is not worn.
  for (int slot = 0; stack != nullptr && slot < 2; ++slot)
  {
    const CKelmoraID* worn = stack->GetEquippedItem(slot);
    if (worn != nullptr && *worn == item)
    {
      return slot;
    }
  }
  return -1;
}
}

// Exchanges two positions, within one group or between two. The visitor decides whether the swap
// is allowed, and when it refuses, the clients hear nothing. It takes each position before its
// group, unlike this method's own parameters.
bool CStackManageActions::StackSwapUnit(const CKelmoraID& /*player*/, const CKelmoraID& firstGroup,
                                        const CKelmoraID& secondGroup, int32_t firstPosition,
                                        int32_t secondPosition)
{
  CKelServerLogic* logic = GetLogic();
  if (!ApplySwapUnitPosition(firstPosition, firstGroup, secondPosition, secondGroup, logic->GetScenarioMap(),
                             1))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(firstGroup);
  changed.Insert(secondGroup);
  SendUpdate(logic, changed);
  return true;
}

bool CStackManageActions::StackReorder(const CKelmoraID& /*player*/, const CKelmoraID& group,
                                       const CUnitPosValidator::Records& order)
{
  CKelServerLogic* logic = GetLogic();
  if (!ApplyReOrderGroup(group, order, logic->GetScenarioMap(), CScenarioVisitor::kChange))
  {
    return false;
  }
  // Only the order inside this one group has changed, so refreshing the single object is enough.
  logic->SendRefreshObject(group, 0);
  return true;
}

// Hires a leader, who arrives in a new stack inside the fortification. The type must be among the
// leaders this player may hire.
bool CStackManageActions::StackEnrollLeader(const CKelmoraID& player, const CKelmoraID& leaderType,
                                            const char* name, const CKelmoraID& fortification)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  std::vector<CKelmoraID> hireable;
  // Points into the unit type's data. The test below checks it for null before CanPlayerPay reads
  // through it.
  const CCurrency* cost = EnrollCost(leaderType);
  const CTurnNumber turn = StackManageCurrentTurn(map);
  // Everything is checked before the money goes: a refusal costs nothing.
  if (!GetHireableLeaders(map, player, &hireable) || !IsListed(hireable, leaderType) || cost == nullptr ||
      !CanPlayerPay(map, player, *cost) || !ApplyCreateStackInside(leaderType, fortification, turn, map, 0) ||
      !ApplyCreateStackInside(leaderType, fortification, turn, map, 1) ||
      !ChangePlayerBank(map, player, *cost, true))
  {
    return false;
  }
  // The create call reports only success, so the new ids are found by going from the fortification
  // to its stack and from there to the leader. These unchecked reads are valid only after a
  // successful create.
  const CFortification* city = FindObjectAs<CFortification>(map, &fortification);
  const CKelmoraID stackId = *city->GetStackId();
  const CKelmoraID leaderId = *FindObjectAs<CKelStack>(map, &stackId)->GetLeaderId();
  // A null or empty name leaves the leader with the name it was created with.
  if (name != nullptr && *name != '\0')
  {
    ApplyChangeUnitName(leaderId, name, map, 1);
  }
  ChangedIds changed{};
  for (const CKelmoraID& id : {player, fortification, stackId, leaderId})
  {
    changed.Insert(id);
  }
  // A new stack and a new unit were added to the map, so the shared containers changed along with
  // the objects themselves.
  for (int container : {CKelmoraScenario::PLAN, CKelmoraScenario::UNITS, CKelmoraScenario::STACKS})
  {
    AddContainer(map, container, &changed);
  }
  SendUpdate(logic, changed);
  return true;
}

// Hires a unit into a given position of an existing group. What may be hired depends on the group
// as well as on the player, and the place is tried with 0 before it is filled with 1 and paid for.
bool CStackManageActions::StackEnrollUnit(const CKelmoraID& player, const CKelmoraID& unitType,
                                          const char* name, const CKelmoraID& group, int32_t position)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  std::vector<CKelmoraID> hireable;
  const CCurrency* cost = EnrollCost(unitType);
  const CTurnNumber turn = StackManageCurrentTurn(map);
  if (!GetHireableUnits(map, player, group, &hireable) || !IsListed(hireable, unitType) || cost == nullptr ||
      !CanPlayerPay(map, player, *cost) || !ApplyAddUnitToGroup(unitType, group, position, turn, map, 0) ||
      !ApplyAddUnitToGroup(unitType, group, position, turn, map, 1) ||
      !ChangePlayerBank(map, player, *cost, true))
  {
    return false;
  }
  // The id is read back from the position just filled, which holds the new unit only once the add
  // has succeeded.
  const CKelmoraID unitId = *GetUnitGroup(map, group)->GetUnitIdAt(position);
  // No name counts as success. A name that is refused makes the method return false, but the hire
  // and the payment stand and the update is still sent.
  const bool named = name == nullptr || *name == '\0' || ApplyChangeUnitName(unitId, name, map, 1);
  ChangedIds changed;
  for (const CKelmoraID& id : {player, group, unitId})
  {
    changed.Insert(id);
  }
  AddContainer(map, CKelmoraScenario::UNITS, &changed);
  SendUpdate(logic, changed);
  return named;
}

// Dismisses a leader together with its stack. The stack must be inside a city and hold no unit
// besides the leader: a count of 1 passes, 2 is refused.
bool CStackManageActions::StackDismissLeader(const CKelmoraID& player, const CKelmoraID& stackId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || !IsPlayersStack(map, player, stackId) || stack->GetInsideId() == nullptr ||
      stack->GetGroup() == nullptr || stack->GetGroup()->GetUnitCount(map) > 1)
  {
    return false;
  }
  // Both ids are copied by value, because the stack that holds them is erased further down.
  const CKelmoraID city = *stack->GetInsideId();
  const CKelmoraID leader = *stack->GetLeaderId();
  // The items move to the city before the stack is erased, so that they outlive it. The erase is
  // then tried before it is done.
  if (!TransferAllItems(map, stackId, city) || !ApplyEraseStack(stackId, map, 0))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(city);
  for (int container : {CKelmoraScenario::PLAN, CKelmoraScenario::STACKS, CKelmoraScenario::UNITS})
  {
    AddContainer(map, container, &changed);
  }
  // The leader's unit goes with its stack, so the clients are told to erase both ids.
  CCmdEraseObjMsg erase;
  erase.AddErasedId(stackId);
  erase.AddErasedId(leader);
  erase.AddObjects(changed, true);
  const bool erased = ApplyEraseStack(stackId, map, 1);
  logic->SendToPlayers(erase);
  // The erase command goes out first, and the refresh of the city and the containers follows once
  // the stack is gone.
  logic->SendRefresh(changed, 0);
  return erased;
}

// Removes one unit from its group. The removal is tried first, and the clients are told only after
// the real removal has worked.
bool CStackManageActions::StackDismissUnit(const CKelmoraID& /*player*/, const CKelmoraID& unit,
                                           const CKelmoraID& group)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (!ApplyRmvUnitFromGroup(unit, group, map, 0))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(group);
  AddContainer(map, CKelmoraScenario::UNITS, &changed);
  AddContainer(map, CKelmoraScenario::STACKS, &changed);
  CCmdEraseObjMsg erase;
  erase.AddErasedId(unit);
  erase.AddObjects(changed, true);
  if (!ApplyRmvUnitFromGroup(unit, group, map, 1))
  {
    return false;
  }
  logic->SendToPlayers(erase);
  logic->SendRefresh(changed, 0);
  return true;
}

bool CStackManageActions::StackExchangeItem(const CKelmoraID& /*player*/, const CKelmoraID& source,
                                            const CKelmoraID& receiver, const NetIdSet& items)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  changed.Insert(source);
  changed.Insert(receiver);
  // One refused transfer does not stop the others. Each item is put in the refresh either way, so
  // the clients see where the server holds it.
  for (const CKelmoraID& item : items)
  {
    TransferItem(map, source, receiver, item);
    changed.Insert(item);
  }
  logic->SendRefresh(changed, 0);
  return true;
}

// Puts an item from the holder on the stack's leader, or with equip false only clears the slot.
// The holder may be the stack itself or another one; in the second case the item moves over, and
// whatever the slot held goes back in exchange.
bool CStackManageActions::StackEquipItem(const CKelmoraID& /*player*/, const CKelmoraID& holder,
                                         const CKelmoraID& stackId, const CKelmoraID& item, int32_t slot,
                                         bool equip)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(map) : nullptr;
  // The leader must be alive, the holder must really have the item, and the slot must be 0 or 1.
  // All of this is settled before the first change.
  if (leader == nullptr || !leader->IsAlive() || !HoldsItem(map, holder, item) || slot < 0 || slot > 1)
  {
    return false;
  }
  // The equip is known to succeed before anything moves: the leader may
  // wear the item, and one item fills one slot only.
  if (equip &&
      (!stack->CanEquipItem(&item, map) || (holder == stackId && WornSlot(map, stackId, item) == 1 - slot)))
  {
    // 1 - slot is the other slot: asking for slot 0 while the item is worn in slot 1 is refused.
    return false;
  }
  // Must be read before the transfer, after which the holder no longer has the item. It stays -1
  // when the item was only carried or when the holder is the stack itself.
  const int sourceSlot = holder == stackId ? -1 : WornSlot(map, holder, item);
  const CKelmoraID* current = stack->GetEquippedItem(slot);
  // A copy is needed because the next step empties the slot that current was read from. The
  // default id stands for an empty slot and must not count as valid.
  const CKelmoraID old = current != nullptr ? *current : CKelmoraID();
  if (old.IsValid() && !ApplyUnEquipItem(stackId, slot, map, 1))
  {
    return false;
  }
  // The item has to reach the stack before its leader can put it on.
  if (!(holder == stackId) && !TransferItem(map, holder, stackId, item))
  {
    return false;
  }
  if (equip && !ApplyEquipItem(stackId, item, slot, map, 1))
  {
    return false;
  }
  // The item taken off goes back where the new one came from.
  if (old.IsValid() && !(old == item) && !(holder == stackId) && TransferItem(map, stackId, holder, old) &&
      sourceSlot >= 0)
  {
    // Completes a swap between two wearers: if the holder wore the new item in slot 1 and this
    // leader wore the old one in slot 0, the old one ends up in the holder's slot 1. If the holder
    // only carried the new item, the old one is just handed over.
    ApplyEquipItem(holder, old, sourceSlot, map, 1);
  }
  ChangedIds changed;
  changed.Insert(holder);
  changed.Insert(stackId);
  changed.Insert(item);
  // Not only the leader but every unit in the stack's group is refreshed after the change of
  // equipment.
  AddStackUnits(map, stackId, &changed);
  logic->SendRefresh(changed, 0);
  return true;
}

// Spends a leader upgrade, so the stack must have at least one left; the visitor then decides
// whether this particular upgrade can be taken.
bool CStackManageActions::StackUpgLeader(const CKelmoraID& player, const CKelmoraID& stackId,
                                         const CKelmoraID& upgrade)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || stack->GetUpgradeCount() <= 0 || !ApplyLeaderUpgrade(stackId, upgrade, map, 1))
  {
    return false;
  }
  const MapPosition cell = *stack->GetPosition();
  // The fog is cleared after the upgrade, so that the upgraded leader is the one that counts. The
  // player's fog is therefore part of the refresh below.
  UnfogAroundStack(map, stackId, cell.x, cell.y, nullptr);
  ChangedIds changed;
  changed.Insert(stackId);
  AddPlayerFog(map, player, &changed);
  AddStackUnits(map, stackId, &changed);
  logic->SendRefresh(changed, 0);
  return true;
}

// Uses a potion on a unit and then destroys it. The effect depends on the potion's category, and
// the potion is used up only if the effect took hold. The clients first get the changed unit, then
// the erase, then the objects that held the potion.
bool CStackManageActions::StackUsePotion(const CKelmoraID& player, const CKelmoraID& stack,
                                         const CKelmoraID& unitId, const CKelmoraID& holder,
                                         const CKelmoraID& potion)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  IItem* type = GetMapItemType(map, potion);
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  if (type == nullptr || unit == nullptr || !HoldsItem(map, holder, potion) || type->GetCategory() == nullptr)
  {
    return false;
  }
  const LItemCategory& category = *type->GetCategory();
  ChangedIds changed;
  changed.Insert(unitId);
  bool used = false;
  if (category == LItemCategory::L_POTION_BOOST)
  {
    const IItemExPotionBoost* boost = CastToPotionBoostItem(type);
    CTurnNumber end = StackManageCurrentTurn(map);
    // The boost is recorded to end one turn on: drunk on turn 5, it gets turn 6.
    end.Set(end.Get() + 1);
    // The effect is recorded under the item's type and not the potion's own id, because the potion
    // itself is destroyed below.
    used = boost != nullptr && boost->GetModifierId() != nullptr &&
           AddUnitModifier(map, unitId, *boost->GetModifierId()) &&
           ApplyAddSpellEffect(unitId, *FindObjectAs<CKelItem>(map, &potion)->GetItemType(), player, end, map,
                               1);
    AddContainer(map, CKelmoraScenario::SPELLS, &changed);
  }
  else if (category == LItemCategory::L_POTION_HEAL)
  {
    const IItemExPotionHeal* heal = CastToPotionHealItem(type);
    const IUsSoldier* soldier = GetUnitSoldier(unit);
    // A unit already at full hit points, say 100 of 100, refuses the potion, so it is not wasted.
    used = heal != nullptr && soldier != nullptr && unit->GetHp() < soldier->GetHitPoints() &&
           ApplyChangeUnitHP(unitId, heal->GetHitPoints(), map, 1);
  }
  else if (category == LItemCategory::L_POTION_REVIVE)
  {
    used = ApplyReviveUnit(unitId, map, 1);
  }
  else if (category == LItemCategory::L_POTION_PERMANENT)
  {
    // Adds a modifier just as the boost does, but records no spell effect and so no turn on which
    // it ends.
    const IItemExPotionBoost* boost = CastToPotionBoostItem(type);
    used = boost != nullptr && boost->GetModifierId() != nullptr &&
           AddUnitModifier(map, unitId, *boost->GetModifierId());
  }
  // Reached also by an item of any other category, which leaves used false and the item where it
  // was.
  if (!used)
  {
    return false;
  }
  logic->SendRefresh(changed, 0);
  CCmdEraseObjMsg erase;
  erase.AddErasedId(potion);
  const bool destroyed = ApplyDestroyItem(holder, potion, map, 1);
  logic->SendToPlayers(erase);
  // A second set, because the holder and the item container change only now that the potion is
  // destroyed.
  ChangedIds rest;
  rest.Insert(stack);
  rest.Insert(holder);
  AddContainer(map, CKelmoraScenario::ITEMS, &rest);
  logic->SendRefresh(rest, 0);
  return destroyed;
}

// Heals a living unit as far as the player's bank allows; a partial heal is a success.
bool CStackManageActions::StackHealUnit(const CKelmoraID& player, const CKelmoraID& holder,
                                        const CKelmoraID& unitId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  const CKelPlayer* owner = FindPlayer(map, player);
  // Healing needs a city and the healers' building, as on the screens.
  if (unit == nullptr || soldier == nullptr || owner == nullptr || soldier->GetHealCost() == nullptr ||
      !unit->IsAlive() || !IsUnitOf(map, unitId, holder) || !IsInCity(map, holder) ||
      !PlayerHasHealBuilding(map, player) || unit->GetHp() >= soldier->GetHitPoints())
  {
    return false;
  }
  // A working copy: the loop spends from it, and the player's real bank stays untouched until the
  // heal has been applied.
  CCurrency bank = owner->GetBank();
  int points = 0;
  // Buys one hit point per turn of the loop until the unit is full or the money runs out. With 60
  // of 100 hit points, a cost of 2 gold and 50 gold in the bank, 40 points are missing, but the
  // loop stops at 25 with nothing left.
  for (int missing = soldier->GetHitPoints() - unit->GetHp(); points < missing; ++points)
  {
    if (!CanBankPay(bank, *soldier->GetHealCost()))
    {
      break;
    }
    bank = SubtractCurrency(bank, *soldier->GetHealCost());
  }
  // Not even one point could be paid for, so the order is refused instead of reporting an empty
  // heal.
  if (points == 0)
  {
    return false;
  }
  // This bank call takes the new balance, not the amount spent, so the bank must not change
  // between the copy above and this line.
  if (!ApplyChangeUnitHP(unitId, points, map, 1) || !ApplyChangePlayerBank(player, bank, map, 1))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(player);
  changed.Insert(holder);
  changed.Insert(unitId);
  logic->SendRefresh(changed, 0);
  return true;
}

// Brings a dead unit back under the same conditions of place and building as healing. The cost is
// a single sum, so there is no partial result: the player can pay all of it or is refused.
bool CStackManageActions::StackReviveUnit(const CKelmoraID& player, const CKelmoraID& holder,
                                          const CKelmoraID& unitId)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  const CKelPlayer* owner = FindPlayer(map, player);
  if (unit == nullptr || soldier == nullptr || owner == nullptr || soldier->GetReviveCost() == nullptr ||
      unit->IsAlive() || !IsUnitOf(map, unitId, holder) || !IsInCity(map, holder) ||
      !PlayerHasHealBuilding(map, player) || !CanBankPay(owner->GetBank(), *soldier->GetReviveCost()))
  {
    return false;
  }
  // The balance left after payment: 100 gold and a cost of 30 store 70. It is stored only after
  // the revive has worked.
  const CCurrency bank = SubtractCurrency(owner->GetBank(), *soldier->GetReviveCost());
  if (!ApplyReviveUnit(unitId, map, 1) || !ApplyChangePlayerBank(player, bank, map, 1))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(player);
  changed.Insert(holder);
  changed.Insert(unitId);
  logic->SendRefresh(changed, 0);
  return true;
}
