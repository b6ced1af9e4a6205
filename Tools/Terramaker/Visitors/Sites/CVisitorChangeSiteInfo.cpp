/*
 * Replaces the title and description of a site, leaving the search for the site and the choice of
 * pass to CSiteEditVisitor.
 */
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteInfo.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeSiteInfo::CVisitorChangeSiteInfo(const CKelmoraID& siteId, const char* title,
                                               const char* description, IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_title(title != nullptr ? title : ""),
      m_description(description != nullptr ? description : "")
{
}

bool CVisitorChangeSiteInfo::ChangeSite(CKelSite& site)
{
  return site.SetTexts(GetObjectMap(), this, m_title.c_str(), m_description.c_str());
}

// Both texts are written on each change, so a caller who wants to alter only one must pass the
// present text of the other.
bool ApplyChangeSiteInfo(const CKelmoraID& siteId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeSiteInfo visitor(siteId, title, description, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
