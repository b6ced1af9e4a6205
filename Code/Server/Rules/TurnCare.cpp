/*
 * Restores a player's stacks and garrisons, finds summoned stacks whose time has run out, and
 * readies all units at the end of a scenario. StacksOf selects an owner's stacks for the first two
 * jobs, and UnEquipStack serves the first and the last. Changes are made through visitors and
 * helpers that alter the scenario during the loops, so the code walks copies of the stack and unit
 * lists and looks objects up again by identifier after a change. Expired summons are only picked
 * here; the caller's callback removes them.
 */
#include "Server/Rules/TurnCare.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "Server/Rules/UnitRegeneration.h"

#include <vector>

namespace
{
// The armour and weapon places of a stack's leader.
constexpr int kEquipmentSlots[] = {0, 1};
constexpr int kFullHealth = 100;

// Null means no owner on both sides, so a null player matches exactly the ownerless stacks and
// cities.
bool SameOwner(const CKelmoraID* owner, const CKelmoraID* playerId)
{
  return owner == nullptr ? playerId == nullptr : playerId != nullptr && *owner == *playerId;
}

// The listed stacks of that owner (ownerless ones for null), copied first
// so that changes cannot move the list under the caller.
std::vector<CKelmoraID> StacksOf(const IKelmoraObjectMap* map, const CKelmoraID* playerId)
{
  std::vector<CKelmoraID> stacks;
  const CKelStackList* list = GetStackList(map);
  // The default iterator only fills the type when there is no list; the condition tests the list
  // first, so it is never compared.
  for (auto it = list != nullptr ? list->Begin() : CKelStackList::const_iterator();
       list != nullptr && it != list->End(); ++it)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &*it);
    if (stack != nullptr && SameOwner(stack->GetOwnerId(), playerId))
    {
      stacks.push_back(*it);
    }
  }
  return stacks;
}

// Takes off the stack's armour and weapon; true when it wore any.
bool UnEquipStack(IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  bool changed = false;
  for (const int slot : kEquipmentSlots)
  {
    // Looked up again for each slot, since taking off the first item has changed the scenario. A
    // slot counts only when the visitor accepts the change.
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
    if (stack != nullptr && stack->GetEquippedItem(slot) != nullptr &&
        ApplyUnEquipItem(stackId, slot, map, 1))
    {
      changed = true;
    }
  }
  return changed;
}

// A default CPercent stands for no bonus. It is the result for ownerless stacks, for lords other
// than the warrior and when the global variables are not loaded.
CPercent WarriorBonus(const IKelmoraObjectMap* map, const CKelmoraID* playerId)
{
  const CKelPlayer* player = playerId != nullptr ? FindPlayer(map, *playerId) : nullptr;
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  return lord != nullptr && *lord == LLordCategory::L_WARRIOR && variables != nullptr
             ? variables->GetRegenLordWar()
             : CPercent();
}

// Callers that want no report pass null, which is dealt with here once for all of them.
void Insert(ChangedIds* changed, const CKelmoraID& id)
{
  if (changed != nullptr)
  {
    changed->Insert(id);
  }
}

// Whether the stack is led by a summoned unit whose time is up.
bool IsExpiredSummon(const IKelmoraObjectMap* map, const CKelStack& stack, int currentTurn)
{
  // The leader decides whether the stack is a summon and how long it lasts, but the time runs from
  // the creation turn of the group's first unit. If either unit or that turn is missing, the stack
  // is kept.
  const CKelUnit* leader = stack.FindLeader(map);
  const IUsSummon* summon = leader != nullptr ? CastToSummon(leader->GetUnitType()) : nullptr;
  const CKelUnitGroup* group = GetUnitGroup(map, *stack.GetId());
  const CKelmoraID* firstId = group != nullptr ? group->GetUnitId(0) : nullptr;
  const CKelUnit* first = firstId != nullptr ? FindCreatedUnit(map, *firstId) : nullptr;
  if (summon == nullptr || first == nullptr || first->GetCreationTurn() == nullptr)
  {
    return false;
  }
  // A unit created on turn 5 with a life time of 3 is still there on turn 7 and expires on turn 8.
  return currentTurn >= first->GetCreationTurn()->Get() + summon->GetLifeTime();
}
}

void RestorePlayerStacks(IKelmoraObjectMap* map, const CKelmoraID* playerId, ChangedIds* changed)
{
  const CPercent bonus = WarriorBonus(map, playerId);
  for (const CKelmoraID& stackId : StacksOf(map, playerId))
  {
    RegenerateGroupUnits(map, bonus, GetUnitGroup(map, stackId), changed);
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
    if (stack != nullptr && !stack->IsLeaderAlive(map))
    {
      // Done before the movement step, so the leader's allowance is read with the equipment
      // already off.
      UnEquipStack(map, stackId);
    }
    // The pointer from before the items came off is not used again.
    stack = FindObjectAs<CKelStack>(map, &stackId);
    if (stack != nullptr && playerId != nullptr)
    {
      // The amount is what is left minus the allowance: with 5 points left of 20 it is -15, and a
      // negative amount gives points back. Ownerless stacks skip this step.
      ApplyChangeStackMoveAllowance(stackId, stack->GetMovement() - stack->GetLeaderMoveAllowance(map), map,
                                    1);
    }
    // The stack is reported even when nothing about it changed.
    Insert(changed, stackId);
  }
  const CFortificationList* fortifications = GetFortificationList(map);
  for (auto it = fortifications != nullptr ? fortifications->Begin() : CFortificationList::const_iterator();
       fortifications != nullptr && it != fortifications->End(); ++it)
  {
    const CFortification* fortification = FindObjectAs<CFortification>(map, &*it);
    if (fortification != nullptr && SameOwner(fortification->GetOwnerId(), playerId))
    {
      // This is the city's own garrison. A stack standing inside the city has its own group and is
      // handled with its owner's stacks above.
      RegenerateGroupUnits(map, bonus, fortification->GetGroup(), changed);
      Insert(changed, *it);
    }
  }
}

void RemoveExpiredSummons(const StackRemoval& removeStack, const IKelmoraObjectMap* map,
                          const CKelmoraID& playerId, int currentTurn)
{
  // All stacks are judged before the first one goes, so a removal cannot disturb the lookups of
  // the test.
  std::vector<CKelmoraID> expired;
  for (const CKelmoraID& stackId : StacksOf(map, &playerId))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
    if (stack != nullptr && IsExpiredSummon(map, *stack, currentTurn))
    {
      expired.push_back(stackId);
    }
  }
  for (const CKelmoraID& stackId : expired)
  {
    removeStack(stackId);
  }
}

void ReviveAndHealAllUnits(IKelmoraObjectMap* map, ChangedIds* changed)
{
  const CKelUnitList* units = GetUnitList(map);
  // The identifiers are copied because reviving and healing change the scenario while the loop
  // runs.
  const std::vector<CKelmoraID> unitIds =
      units != nullptr ? std::vector<CKelmoraID>(units->Begin(), units->End()) : std::vector<CKelmoraID>();
  for (const CKelmoraID& unitId : unitIds)
  {
    const CKelUnit* unit = FindCreatedUnit(map, unitId);
    // Reviving comes before healing, so a unit brought back here is healed in the same pass. If
    // the visitor refuses, the unit is not reported as revived.
    if (unit != nullptr && !unit->IsAlive() && ApplyReviveUnit(unitId, map, 1))
    {
      Insert(changed, unitId);
    }
    HealUnitByPercent(map, unitId, CPercent(kFullHealth), changed);
  }
  const CKelStackList* stacks = GetStackList(map);
  const std::vector<CKelmoraID> stackIds =
      stacks != nullptr ? std::vector<CKelmoraID>(stacks->Begin(), stacks->End()) : std::vector<CKelmoraID>();
  for (const CKelmoraID& stackId : stackIds)
  {
    // Unlike in RestorePlayerStacks, a stack is reported only when an item really came off.
    if (UnEquipStack(map, stackId))
    {
      Insert(changed, stackId);
    }
  }
}
