#pragma once

#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

#include <string>

namespace terramaker
{
// Gives a site another map picture (at most 8 characters are kept; null is
// the empty name).
class CVisitorChangeSiteImage : public CSiteEditVisitor<CKelSite>
{
public:
  CVisitorChangeSiteImage(const CKelmoraID& siteId, const char* image, IKelmoraObjectMap* objectMap);

protected:
  bool ChangeSite(CKelSite& site) override;

private:
  std::string m_image;
};

bool ApplyChangeSiteImage(const CKelmoraID& siteId, const char* image, IKelmoraObjectMap* objectMap,
                          int mode);
}
