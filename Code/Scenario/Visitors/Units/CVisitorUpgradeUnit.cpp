/*
 * The check pass asks that the unit is listed, stands in the given group and may take the new
 * type. The change pass looks the unit up again, changes its type and, if the unit leads the stack
 * that owns the group, raises the stack's upgrade count.
 */
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorUpgradeUnit::CVisitorUpgradeUnit(const CKelmoraID& unitId, const CKelmoraID& newTypeId,
                                         const CKelmoraID& groupOwnerId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_newTypeId(newTypeId), m_groupOwnerId(groupOwnerId)
{
}

bool CVisitorUpgradeUnit::Check(const CKelUnitList* units) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelUnit* unit = FindListedUnit(m_unitId, units, map);
  const CKelUnitGroup* group = GetUnitGroup(map, m_groupOwnerId);
  // The null tests guard the terms after them. Both types must be equally big, because the change
  // pass leaves the group's positions alone.
  return unit != nullptr && group != nullptr && group->GetPosition(m_unitId) != -1 &&
         IsNextLevelType(unit->GetUnitType(), m_newTypeId) && unit->CanChangeType(m_newTypeId) &&
         IsBigUnitTypeId(m_newTypeId) == IsBigUnitType(unit->GetUnitType());
}

bool CVisitorUpgradeUnit::VisitUnitList(int mode, CKelUnitList* units)
{
  if (mode == kCheck)
  {
    return Check(units);
  }
  IKelmoraObjectMap* map = GetObjectMap();
  CKelUnit* unit = FindListedUnit(m_unitId, units, map);
  // The lookup result is used without a null test, which relies on the check pass having found the
  // unit.
  if (!unit->ChangeType(this, m_newTypeId))
  {
    return false;
  }
  CKelStack* stack = FindObjectAs<CKelStack>(map, &m_groupOwnerId);
  // When the group's owner is not a stack, no leader is compared and the type change completes the
  // upgrade.
  const bool leads = stack != nullptr && CKelmoraID::Equal(stack->GetLeaderId(), &m_unitId);
  return !leads || stack->ChangeUpgradeCount(map, this, true);
}

bool ApplyUpgradeUnit(const CKelmoraID& unitId, const CKelmoraID& newTypeId, const CKelmoraID& groupOwnerId,
                      IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorUpgradeUnit visitor(unitId, newTypeId, groupOwnerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
