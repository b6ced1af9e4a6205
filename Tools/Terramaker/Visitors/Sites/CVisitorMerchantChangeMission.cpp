/*
 * Sets or clears the mission flag of a merchant, which the base class finds in the site list.
 */
#include "Terramaker/Visitors/Sites/CVisitorMerchantChangeMission.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorMerchantChangeMission::CVisitorMerchantChangeMission(const CKelmoraID& siteId, bool mission,
                                                             IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_mission(mission)
{
}

bool CVisitorMerchantChangeMission::ChangeSite(CKelSiteMerchant& site)
{
  site.SetMission(this, m_mission);
  // The change succeeds once the merchant is found; setting the value it already has passes as
  // well.
  return true;
}

bool ApplyMerchantChangeMission(const CKelmoraID& siteId, bool mission, IKelmoraObjectMap* objectMap,
                                int mode)
{
  CVisitorMerchantChangeMission visitor(siteId, mission, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
