#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangeUnitXP::CVisitorChangeUnitXP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_amount(amount)
{
}

bool CVisitorChangeUnitXP::VisitUnitList(int mode, CKelUnitList* /*units*/)
{
  if (mode == kCheck)
  {
    m_unit = FindCreatedUnit(GetObjectMap(), m_unitId);
    return m_unit != nullptr;
  }
  return m_unit != nullptr && m_unit->ChangeXp(this, m_amount);
}

bool ApplyChangeUnitXP(const CKelmoraID& unitId, int amount, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeUnitXP visitor(unitId, amount, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
