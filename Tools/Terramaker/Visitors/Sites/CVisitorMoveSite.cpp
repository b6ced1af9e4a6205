/*
 * Moves a site by taking it out of the plan and entering it again at the new cell. VisitMap tests
 * only the ground; VisitPlan tests the surroundings in the check pass and makes the whole change
 * in the change pass.
 */
#include "Terramaker/Visitors/Sites/CVisitorMoveSite.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
CVisitorMoveSite::CVisitorMoveSite(const CKelmoraID& siteId, const MapPosition& cell,
                                   IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_site(siteId), m_cell(cell)
{
}

bool CVisitorMoveSite::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return IsSiteOrRuinSite(*map, GetObjectMap(), m_cell);
}

bool CVisitorMoveSite::VisitPlan(int mode, CKelmoraPlan* plan)
{
  CKelSite* site = FindObjectAs<CKelSite>(GetObjectMap(), &m_site);
  if (IsCheck(mode))
  {
    // With m_site exempted, a move by one cell is not blocked by the site's own old cells.
    return site != nullptr && site->IsSetUp() && IsInPlan(plan, *site, m_site) &&
           IsSiteOrRuinPlace(*plan, m_cell, ElementType::kSite, &m_site);
  }
  // The old position must stay until RemoveElement is done, and the new one must be set before
  // AddElement.
  return IsChange(mode) && site != nullptr && plan->RemoveElement(site) && site->SetPosition(this, m_cell) &&
         plan->AddElement(site);
}

bool ApplyMoveSite(const CKelmoraID& siteId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMoveSite visitor(siteId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
