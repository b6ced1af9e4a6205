#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorChangeSiteVisitState::CVisitorChangeSiteVisitState(const CKelmoraID& siteId,
                                                           const CKelmoraID* visiterId,
                                                           IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_siteId(siteId)
{
  if (visiterId != nullptr)
  {
    m_visiterId = *visiterId;
  }
}

bool CVisitorChangeSiteVisitState::VisitSiteList(int mode, CKelSiteList* /*sites*/)
{
  CKelSite* site = FindObjectAs<CKelSite>(GetObjectMap(), &m_siteId);
  if (site == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    // An invalid identifier could not be saved.
    return !m_visiterId || m_visiterId->IsValid();
  }
  return site->SetVisiter(this, m_visiterId ? &*m_visiterId : nullptr);
}

bool ApplyChangeSiteVisitState(const CKelmoraID& siteId, const CKelmoraID* visiterId,
                               IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeSiteVisitState visitor(siteId, visiterId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
