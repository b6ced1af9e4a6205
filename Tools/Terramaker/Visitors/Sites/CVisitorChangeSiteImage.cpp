/*
 * Gives a site another map picture: the base class finds the listed site, and ChangeSite hands the
 * stored name to it in the change pass.
 */
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteImage.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
// Null is replaced first, because a std::string must not be built from a null pointer.
CVisitorChangeSiteImage::CVisitorChangeSiteImage(const CKelmoraID& siteId, const char* image,
                                                 IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_image(image != nullptr ? image : "")
{
}

bool CVisitorChangeSiteImage::ChangeSite(CKelSite& site)
{
  return site.SetIsoImage(GetObjectMap(), m_image.c_str());
}

bool ApplyChangeSiteImage(const CKelmoraID& siteId, const char* image, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeSiteImage visitor(siteId, image, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
