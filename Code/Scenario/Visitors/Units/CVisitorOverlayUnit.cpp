#include "Scenario/Visitors/Units/CVisitorOverlayUnit.h"

#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/OwnModifiers.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace
{
bool LeadsStacks(const CKelUnit& unit)
{
  return CastToStackLeader(unit.GetUnitType()) != nullptr;
}

// The stack whose group holds the unit, or null.
CKelStack* FindHoldingStack(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  return FindObjectAs<CKelStack>(map, FindUnitContainerId(map, unitId));
}
}

CVisitorOverlayUnit::CVisitorOverlayUnit(const CKelmoraID& unitId, const CKelUnit& sourceUnit,
                                         IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_source(sourceUnit)
{
}

bool CVisitorOverlayUnit::Check(const CKelUnit* unit) const
{
  if (unit == nullptr || !m_source.IsCreated() || unit == &m_source ||
      IsBigUnitType(unit->GetUnitType()) != IsBigUnitType(m_source.GetUnitType()) ||
      LeadsStacks(*unit) != LeadsStacks(m_source))
  {
    return false;
  }
  CKelUnit::ModifierIds modifiers;
  const CKelStack* stack = FindHoldingStack(GetObjectMap(), m_unitId);
  return GetOwnModifierIds(GetObjectMap(), m_source, &modifiers) &&
         (stack == nullptr || stack->CanCarryEquipment(GetObjectMap(), m_source.GetUnitType()));
}

bool CVisitorOverlayUnit::VisitUnitList(int mode, CKelUnitList* units)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelUnit* unit = FindListedUnit(m_unitId, units, map);
  if (mode == kCheck)
  {
    return Check(unit);
  }
  // The copy takes the source's own modifiers in place of the unit's own:
  // what the source's stack and spell effects lay on it stays with the
  // source, and the effects of the unit's own stack are taken off first and
  // laid on again.
  CKelUnit::ModifierIds modifiers;
  CKelStack* stack = FindHoldingStack(map, m_unitId);
  if (!GetOwnModifierIds(map, m_source, &modifiers) ||
      (stack != nullptr && !stack->RemoveEquipmentModifiers(map, m_unitId)))
  {
    return false;
  }
  return unit->Overlay(this, m_source, modifiers) &&
         (stack == nullptr || stack->AddEquipmentModifiers(map, m_unitId));
}

bool ApplyOverlayUnit(const CKelmoraID& unitId, const CKelUnit& sourceUnit, IKelmoraObjectMap* objectMap,
                      int mode)
{
  CVisitorOverlayUnit visitor(unitId, sourceUnit, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
