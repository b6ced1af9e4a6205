/*
 * Removes a site from the plan, the site list and the object map. The check pass asks in two
 * separate visits whether the plan and the list hold the site; outside it the same visits gather
 * both objects, and Change uses them to undo each tie in turn.
 */
#include "Terramaker/Visitors/Sites/CVisitorEraseSite.h"

#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Visitors/Sites/SiteLookups.h"

namespace terramaker
{
CVisitorEraseSite::CVisitorEraseSite(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_site(siteId)
{
}

bool CVisitorEraseSite::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* site = FindObjectAs<CKelSite>(GetObjectMap(), &m_site);
  return site != nullptr && site->IsSetUp() && IsInPlan(plan, *site, m_site);
}

bool CVisitorEraseSite::VisitSiteList(int mode, CKelSiteList* sites)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_sites, sites);
  }
  return FindListedSite<CKelSite>(m_site, *sites, GetObjectMap()) != nullptr;
}

bool CVisitorEraseSite::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelSite* site = FindObjectAs<CKelSite>(map, &m_site);
  // The object is erased last because the earlier steps still use it: the plan is given the site
  // itself, and Clear is called on it. A step that fails stops the rest.
  return site != nullptr && m_plan->RemoveElement(site) && site->Clear(map) &&
         m_sites->Remove(nullptr, m_site) && map->EraseObject(m_site);
}

bool ApplyEraseSite(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseSite visitor(siteId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
