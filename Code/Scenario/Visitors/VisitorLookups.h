#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"

#include <memory>

class CKelInventory;
class CKelUnitGroup;
class CKelMission;
class CKelStack;
class CKelStackList;
class CKelUnit;
class CKelUnitList;
class IMapElement;
class CKelmoraPlan;

// Look-ups that the checks of several visitor families share.

// The stack of that identifier when the list holds it and the map has it as
// a created stack; null otherwise.
CKelStack* FindListedStack(const CKelmoraID& stackId, const CKelStackList* stacks,
                           const IKelmoraObjectMap* map);

// Whether the mission is to loot, destroy or occupy the object of that
// identifier: such an object may not change hands or leave.
bool IsMissionTarget(const CKelMission* mission, const CKelmoraID& id);

// Whether the plan lists the element at its cell under its own identifier,
// so that it can be taken out of the plan.
bool IsInPlan(const CKelmoraPlan* plan, const IMapElement& element, const CKelmoraID& id);

// The inventory of the item owner of that identifier: a bag, a stack or a
// fortification, looked for in that order; null for anything else.
CKelInventory* FindItemOwnerInventory(const IKelmoraObjectMap* map, const CKelmoraID& ownerId);

// Whether a new object may take the identifier: it is valid and no object of
// the map has it yet.
bool IsFreeId(const IKelmoraObjectMap* map, const CKelmoraID& id);

// Hands a new object to the map, which owns it from then on; null, the object
// deleted, when the map refuses it.
template <class T> T* InsertNewObject(IKelmoraObjectMap* map, std::unique_ptr<T> object)
{
  if (!map->InsertObject(object.get()))
  {
    return nullptr;
  }
  return object.release();
}

// Whether every item of the inventory is an item of the map in the item list:
// what destroying them all needs.
bool AreAllItemsListed(const IKelmoraObjectMap* map, const CKelInventory& inventory);
// Whether every unit of the group is a unit of the map in the unit list:
// what removing them all needs.
bool AreAllUnitsListed(const IKelmoraObjectMap* map, const CKelUnitGroup& group);

// The created unit of that identifier in the map when the unit list also
// holds it; null otherwise.
CKelUnit* FindListedUnit(const CKelmoraID& unitId, const CKelUnitList* units, const IKelmoraObjectMap* map);
