/*
 * Declares the visitor that rewrites the texts of a site of whatever kind, together with the
 * function that builds and dispatches it.
 */
#pragma once

#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

#include <string>

namespace terramaker
{
// Sets a site's title and description (null texts are empty).
class CVisitorChangeSiteInfo : public CSiteEditVisitor<CKelSite>
{
public:
  CVisitorChangeSiteInfo(const CKelmoraID& siteId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap);

protected:
  bool ChangeSite(CKelSite& site) override;

private:
  // Copies of the caller's texts, which therefore need not outlive the constructor.
  std::string m_title;
  std::string m_description;
};

bool ApplyChangeSiteInfo(const CKelmoraID& siteId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap, int mode);
}
