#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Sets the campaign the scenario belongs to; an invalid identifier is
// refused, since the scenario could no longer be saved.
class CVisitorInfoCampaign : public CScenarioVisitor
{
public:
  CVisitorInfoCampaign(const CKelmoraID& campaignId, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  CKelmoraID m_campaignId;
};

bool ApplyInfoCampaign(const CKelmoraID& campaignId, IKelmoraObjectMap* objectMap, int mode);
