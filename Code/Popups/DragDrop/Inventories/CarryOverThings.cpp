/*
 * Walks the scenario's fortification and stack lists through the object map and gathers the ids of
 * one player's items and leaders. Both public functions get their stacks from CarryOverStacks, so
 * they agree on which stacks count and in what order. The results are copies of ids, and a null
 * map gives an empty result.
 */
#include "Popups/DragDrop/Inventories/CarryOverThings.h"

#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"

namespace
{
bool IsCarryOverOwner(const CKelmoraID* owner, const CKelmoraID& player)
{
  // An object without an owner id belongs to no player and is passed over.
  return owner != nullptr && *owner == player;
}

void AppendCarryOverItems(const CKelInventory* inventory, std::vector<CKelmoraID>& items)
{
  if (inventory == nullptr)
    return;
  // An empty entry is skipped without ending the walk, and ids are appended as they come, with no
  // test for duplicates.
  for (int index = 0; index < inventory->GetItemCount(); ++index)
    if (const CKelmoraID* item = inventory->GetItemAt(index))
      items.push_back(*item);
}

// The player's stacks in the stack list's order.
std::vector<const CKelStack*> CarryOverStacks(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<const CKelStack*> stacks;
  const CKelStackList* list = map != nullptr ? GetStackList(map) : nullptr;
  if (list == nullptr)
    return stacks;
  for (const CKelmoraID& id : *list)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    // An id that does not lead to a stack in the map is skipped like a stack of another owner.
    if (stack != nullptr && IsCarryOverOwner(stack->GetOwnerId(), player))
      stacks.push_back(stack);
  }
  return stacks;
}
}

std::vector<CKelmoraID> CarryOverItems(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> items;
  const CFortificationList* forts = map != nullptr ? GetFortificationList(map) : nullptr;
  if (forts != nullptr)
    for (auto it = forts->Begin(); it != forts->End(); ++it)
    {
      const CFortification* fort = FindObjectAs<CFortification>(map, &*it);
      if (fort != nullptr && IsCarryOverOwner(fort->GetOwnerId(), player))
        AppendCarryOverItems(fort->GetInventory(), items);
    }
  for (const CKelStack* stack : CarryOverStacks(map, player))
    AppendCarryOverItems(stack->GetInventory(), items);
  return items;
}

std::vector<CKelmoraID> CarryOverLeaders(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> leaders;
  for (const CKelStack* stack : CarryOverStacks(map, player))
  {
    const CKelUnit* leader = stack->FindLeader(map);
    IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
    // A leader whose unit or unit type cannot be found is left out as well, since type is then
    // null. The leader id is read only after FindLeader has found the unit.
    if (type != nullptr && CastToSummon(type) == nullptr && CastToNoble(type) == nullptr)
      leaders.push_back(*stack->GetLeaderId());
  }
  return leaders;
}
