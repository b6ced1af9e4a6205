#pragma once

#include "Scenario/Storage/CScenarioCatalogEntry.h"

// Which scenarios a new skirmish offers: those of no race campaign
// ("C000CC0001"), or every one when the settings include the campaigns.
class CSkirmishFilter : public ICatalogValidate
{
public:
  explicit CSkirmishFilter(bool includeCampaigns) : m_includeCampaigns(includeCampaigns) {}
  bool IsValid(const CScenarioCatalogEntry* entry) override;

  static const CKelmoraID& SkirmishCampaign();

private:
  bool m_includeCampaigns;
};
