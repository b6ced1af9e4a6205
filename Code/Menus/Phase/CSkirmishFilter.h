#pragma once

#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <cstdint>
#include <set>

// Which scenarios a new skirmish offers: those of no race campaign
// ("C000CC0001"), or every one when the settings include the campaigns;
// each scenario once: an exported file of a scenario the database already
// listed is not offered again.
class CSkirmishFilter : public ICatalogValidate
{
public:
  explicit CSkirmishFilter(bool includeCampaigns) : m_includeCampaigns(includeCampaigns) {}
  bool IsValid(const CScenarioCatalogEntry* entry) override;

  static const CKelmoraID& SkirmishCampaign();

private:
  bool m_includeCampaigns;
  std::set<std::uint32_t> m_offered;
};
