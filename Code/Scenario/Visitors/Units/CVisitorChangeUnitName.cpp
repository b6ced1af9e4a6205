#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorChangeUnitName::CVisitorChangeUnitName(const CKelmoraID& unitId, const char* name,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_unitId(unitId), m_name(name != nullptr ? name : "")
{
}

bool CVisitorChangeUnitName::VisitUnitList(int mode, CKelUnitList* units)
{
  CKelUnit* unit = FindListedUnit(m_unitId, units, GetObjectMap());
  if (mode == kCheck)
  {
    return unit != nullptr && !m_name.empty() &&
           m_name.size() <= static_cast<std::size_t>(CKelUnit::kMaxNameLength);
  }
  return unit->SetName(this, m_name.c_str());
}

bool ApplyChangeUnitName(const CKelmoraID& unitId, const char* name, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeUnitName visitor(unitId, name, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
