#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <optional>

// Sets or clears the player who visited a site of any kind.
class CVisitorChangeSiteVisitState : public CScenarioVisitor
{
public:
  // A null visiter clears it.
  CVisitorChangeSiteVisitState(const CKelmoraID& siteId, const CKelmoraID* visiterId,
                               IKelmoraObjectMap* objectMap);

  bool VisitSiteList(int mode, CKelSiteList* sites) override;

private:
  CKelmoraID m_siteId;
  std::optional<CKelmoraID> m_visiterId;
};

bool ApplyChangeSiteVisitState(const CKelmoraID& siteId, const CKelmoraID* visiterId,
                               IKelmoraObjectMap* objectMap, int mode);
