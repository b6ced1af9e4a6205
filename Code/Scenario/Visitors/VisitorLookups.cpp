/*
 * Answers the questions that visitor checks ask before a change, without changing anything itself.
 * The look-ups of stacks and units want two sources to agree: the list that names the identifier
 * and the map that holds the object. The tests over a whole inventory or group apply the same rule
 * to each member and stop at the first that fails. A missing mission, plan or position simply
 * reads as a no.
 */
#include "Scenario/Visitors/VisitorLookups.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitQueries.h"

CKelStack* FindListedStack(const CKelmoraID& stackId, const CKelStackList* stacks,
                           const IKelmoraObjectMap* map)
{
  if (stacks == nullptr || stacks->Find(stackId) == stacks->End())
  {
    return nullptr;
  }
  CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  return stack != nullptr && stack->IsCreated() ? stack : nullptr;
}

bool IsMissionTarget(const CKelMission* mission, const CKelmoraID& id)
{
  return mission != nullptr && mission->IsObjectiveObject(&id);
}

bool IsInPlan(const CKelmoraPlan* plan, const IMapElement& element, const CKelmoraID& id)
{
  return plan != nullptr && element.GetPosition() != nullptr &&
         plan->ContainsElementAt(*element.GetPosition(), id);
}

CKelInventory* FindItemOwnerInventory(const IKelmoraObjectMap* map, const CKelmoraID& ownerId)
{
  // The first kind that matches settles the answer: a stack whose inventory is null gives null and
  // is not tried as a fortification.
  if (CKelBag* bag = FindObjectAs<CKelBag>(map, &ownerId))
  {
    return bag->GetInventory();
  }
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &ownerId))
  {
    return stack->GetInventory();
  }
  if (const CFortification* fortification = FindObjectAs<CFortification>(map, &ownerId))
  {
    return fortification->GetInventory();
  }
  return nullptr;
}

bool IsFreeId(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  // Without a map no identifier counts as free.
  return id.IsValid() && map != nullptr && map->FindObject(&id) == nullptr;
}

bool AreAllItemsListed(const IKelmoraObjectMap* map, const CKelInventory& inventory)
{
  const CKelItemList* items = GetItemList(map);
  // The list is tested inside the loop, so an empty inventory passes even when the map has no item
  // list.
  for (int i = 0; i < inventory.GetItemCount(); ++i)
  {
    const CKelmoraID& item = *inventory.GetItemAt(i);
    if (items == nullptr || items->Find(item) == items->End() ||
        FindObjectAs<CKelItem>(map, &item) == nullptr)
    {
      return false;
    }
  }
  return true;
}

bool AreAllUnitsListed(const IKelmoraObjectMap* map, const CKelUnitGroup& group)
{
  const CKelUnitList* units = GetUnitList(map);
  for (int i = 0; i < group.GetUnitCount(map); ++i)
  {
    const CKelmoraID* unit = group.GetUnitId(i);
    // A null identifier fails the whole group; it has to be tested before Find dereferences it.
    if (units == nullptr || unit == nullptr || units->Find(*unit) == units->End() ||
        FindObjectAs<CKelUnit>(map, unit) == nullptr)
    {
      return false;
    }
  }
  return true;
}

CKelUnit* FindListedUnit(const CKelmoraID& unitId, const CKelUnitList* units, const IKelmoraObjectMap* map)
{
  return units != nullptr && units->Find(unitId) != units->End() ? FindCreatedUnit(map, unitId) : nullptr;
}
