#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorInfoCampaign::CVisitorInfoCampaign(const CKelmoraID& campaignId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_campaignId(campaignId)
{
}

bool CVisitorInfoCampaign::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (info == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    // Any identifier is taken, the invalid one too; saving refuses a
    // scenario that names no campaign, with its message.
    return true;
  }
  info->SetCampaignId(m_campaignId);
  return true;
}

bool ApplyInfoCampaign(const CKelmoraID& campaignId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoCampaign visitor(campaignId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
