#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorMercDelUnit::CVisitorMercDelUnit(const CKelmoraID& siteId, const CKelmoraID& unitId,
                                         IKelmoraObjectMap* objectMap)
    : CSiteVisitor(siteId, objectMap), m_unitId(unitId)
{
}

bool CVisitorMercDelUnit::Check(const CKelSiteMercs& site) const
{
  return site.FindUnit(m_unitId) != site.End();
}

bool CVisitorMercDelUnit::Change(CKelSiteMercs* site)
{
  return site->RemoveUnit(this, m_unitId);
}

bool ApplyMercDelUnit(const CKelmoraID& siteId, const CKelmoraID& unitId, IKelmoraObjectMap* objectMap,
                      int mode)
{
  CVisitorMercDelUnit visitor(siteId, unitId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
