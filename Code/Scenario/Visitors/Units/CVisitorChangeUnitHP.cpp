#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangeUnitHP::CVisitorChangeUnitHP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_amount(amount)
{
}

bool CVisitorChangeUnitHP::VisitUnitList(int mode, CKelUnitList* /*units*/)
{
  if (mode == kCheck)
  {
    m_unit = FindCreatedUnit(GetObjectMap(), m_unitId);
    return m_unit != nullptr;
  }
  return m_unit != nullptr && m_unit->ChangeHp(this, m_amount);
}

bool ApplyChangeUnitHP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeUnitHP visitor(unitId, amount, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
