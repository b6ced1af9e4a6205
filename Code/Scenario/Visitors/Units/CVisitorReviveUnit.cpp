/*
 * The check pass looks the unit up, keeps the pointer and accepts only a dead unit. The change
 * pass revives through that pointer, so it returns false on a visitor whose check pass has not
 * run.
 */
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorReviveUnit::CVisitorReviveUnit(const CKelmoraID& unitId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId)
{
}

bool CVisitorReviveUnit::VisitUnitList(int mode, CKelUnitList* /*units*/)
{
  if (mode == kCheck)
  {
    m_unit = FindCreatedUnit(GetObjectMap(), m_unitId);
    return m_unit != nullptr && !m_unit->IsAlive();
  }
  return m_unit != nullptr && m_unit->Revive(this);
}

bool ApplyReviveUnit(const CKelmoraID& unitId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorReviveUnit visitor(unitId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
