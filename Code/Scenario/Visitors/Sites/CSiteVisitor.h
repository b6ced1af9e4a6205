#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// The shape of the visitors that change the offer of one kind of site: both
// the check and the change happen when the site list is visited. The site
// must be a TSite of the object map and listed; a member then tests the rest
// of what its change needs in Check, and changes the offer in Change, which
// may rely on every test of Check.
template <class TSite> class CSiteVisitor : public CScenarioVisitor
{
public:
  bool VisitSiteList(int mode, CKelSiteList* sites) final
  {
    TSite* site = FindObjectAs<TSite>(GetObjectMap(), &m_siteId);
    if (site == nullptr || sites == nullptr || sites->Find(m_siteId) == sites->End())
    {
      return false;
    }
    return mode == kCheck ? Check(*site) : Change(site);
  }

protected:
  CSiteVisitor(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap)
      : CScenarioVisitor(objectMap), m_siteId(siteId)
  {
  }

  virtual bool Check(const TSite& site) const = 0;
  virtual bool Change(TSite* site) = 0;

private:
  CKelmoraID m_siteId;
};
