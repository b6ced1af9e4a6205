/*
 * Connects units, groups and the three kinds of owner in both directions. From an owner's
 * identifier, its type number selects the class to look up and so the group; from a unit, the
 * groups of the listed owners are searched until one holds it. Nothing is cached, so each answer
 * reflects the map at the time of the call.
 */
#include "Scenario/Units/UnitGroupOwners.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"

namespace
{
template <class T> void SetOutput(T** out, T* value)
{
  if (out != nullptr)
  {
    *out = value;
  }
}

// The first owner among the identifiers of a list whose group holds the unit.
template <class Owner, class List>
const CKelmoraID* FindHolderIn(const IKelmoraObjectMap* map, const List* list, const CKelmoraID& unitId)
{
  // A scenario without this list counts as having no holder of that kind, and the search can go on
  // to the next.
  if (list == nullptr)
  {
    return nullptr;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const Owner* owner = FindObjectAs<Owner>(map, &*it);
    // Listed identifiers without an object of the class, and owners without a group, are passed
    // over. A big unit is found like a small one, since one filled slot is enough.
    if (owner != nullptr && owner->GetGroup() != nullptr && owner->GetGroup()->GetPosition(unitId) != -1)
    {
      return owner->GetId();
    }
  }
  return nullptr;
}
}

void ResolveUnitGroupOwner(const IKelmoraObjectMap* map, const CKelmoraID& ownerId, CKelStack** stack,
                           CFortification** fortification, CKelRuin** ruin)
{
  // All outputs are cleared before the kind is looked at, so callers never see old values, whether
  // the kind is unknown or the object is missing.
  SetOutput(stack, static_cast<CKelStack*>(nullptr));
  SetOutput(fortification, static_cast<CFortification*>(nullptr));
  SetOutput(ruin, static_cast<CKelRuin*>(nullptr));
  switch (ownerId.GetType())
  {
  case CKelStack::kIdType:
    SetOutput(stack, FindObjectAs<CKelStack>(map, &ownerId));
    break;
  case CFortification::kIdType:
    SetOutput(fortification, FindObjectAs<CFortification>(map, &ownerId));
    break;
  case CKelRuin::kIdType:
    SetOutput(ruin, FindObjectAs<CKelRuin>(map, &ownerId));
    break;
  default:
    break;
  }
}

CKelUnitGroup* GetUnitGroup(const IKelmoraObjectMap* map, const CKelmoraID& ownerId)
{
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelRuin* ruin = nullptr;
  ResolveUnitGroupOwner(map, ownerId, &stack, &fortification, &ruin);
  // At most one of the three is set, so the order of these tests does not affect the result.
  if (stack != nullptr)
  {
    return stack->GetGroup();
  }
  if (fortification != nullptr)
  {
    return fortification->GetGroup();
  }
  return ruin != nullptr ? ruin->GetGroup() : nullptr;
}

const CKelmoraID* FindUnitContainerId(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  // The search walks whole lists and stops at the first holder, so its cost grows with the number
  // of owners. The pointer returned comes from the owner found, so it should be copied before that
  // owner may be destroyed.
  if (const CKelmoraID* stack = FindHolderIn<CKelStack>(map, GetStackList(map), unitId))
  {
    return stack;
  }
  if (const CKelmoraID* fortification = FindHolderIn<CFortification>(map, GetFortificationList(map), unitId))
  {
    return fortification;
  }
  return FindHolderIn<CKelRuin>(map, GetRuinList(map), unitId);
}
