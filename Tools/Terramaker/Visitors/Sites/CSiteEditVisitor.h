#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Terramaker/Visitors/CEditorVisitor.h"
#include "Terramaker/Visitors/Sites/SiteLookups.h"

namespace terramaker
{
// The base of the visitors that change one site of class T at the site
// list's visit: the site must be set up and listed; CheckSite adds the
// visitor's own tests, ChangeSite makes the change.
template <class T> class CSiteEditVisitor : public CEditorVisitor
{
public:
  CSiteEditVisitor(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap)
      : CEditorVisitor(objectMap), m_siteId(siteId)
  {
  }

  bool VisitSiteList(int mode, CKelSiteList* sites) override
  {
    T* site = FindListedSite<T>(m_siteId, *sites, GetObjectMap());
    if (IsCheck(mode))
    {
      return site != nullptr && CheckSite(*site);
    }
    return IsChange(mode) && site != nullptr && ChangeSite(*site);
  }

protected:
  virtual bool CheckSite(const T& /*site*/) const { return true; }
  virtual bool ChangeSite(T& site) = 0;

  const CKelmoraID& SiteId() const { return m_siteId; }

private:
  CKelmoraID m_siteId;
};
}
