/*
 * Declares the visitor that switches the mission flag of a merchant, and the function that runs
 * it.
 */
#pragma once

#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

namespace terramaker
{
// Sets whether a merchant is the target of a mission.
class CVisitorMerchantChangeMission : public CSiteEditVisitor<CKelSiteMerchant>
{
public:
  CVisitorMerchantChangeMission(const CKelmoraID& siteId, bool mission, IKelmoraObjectMap* objectMap);

protected:
  bool ChangeSite(CKelSiteMerchant& site) override;

private:
  // The value to set: true marks the merchant, false takes the mark away.
  bool m_mission;
};

bool ApplyMerchantChangeMission(const CKelmoraID& siteId, bool mission, IKelmoraObjectMap* objectMap,
                                int mode);
}
