#include "Server/Rules/Modifiers.h"

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"

#include <algorithm>

namespace
{
// Runs the change on every unit of the group; false without a group.
template <class Change>
bool ForEachGroupUnit(IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId, Change change)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupOwnerId);
  if (group == nullptr)
  {
    return false;
  }
  for (int i = 0; i < group->GetUnitCount(map); ++i)
  {
    if (const CKelmoraID* unitId = group->GetUnitId(i))
    {
      change(*unitId);
    }
  }
  return true;
}
}

bool AddUnitModifier(IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& modifierId)
{
  CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  return unit != nullptr && unit->AddModifier(nullptr, modifierId);
}

bool AddGroupModifier(IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId, const CKelmoraID& modifierId)
{
  return ForEachGroupUnit(map, groupOwnerId,
                          [&](const CKelmoraID& unitId) { AddUnitModifier(map, unitId, modifierId); });
}

bool RemoveGroupModifier(IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId, const CKelmoraID& modifierId)
{
  return ForEachGroupUnit(map, groupOwnerId,
                          [&](const CKelmoraID& unitId)
                          {
                            CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
                            if (unit != nullptr && UnitHasModifier(map, unitId, modifierId))
                            {
                              unit->RemoveModifier(nullptr, modifierId);
                            }
                          });
}

bool UnitHasModifier(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& modifierId)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  CKelUnit::ModifierIds modifiers;
  return unit != nullptr && unit->GetModifierIds(&modifiers) &&
         std::find(modifiers.begin(), modifiers.end(), modifierId) != modifiers.end();
}
