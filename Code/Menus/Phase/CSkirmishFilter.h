#pragma once

#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <cstdint>
#include <set>
#include <vector>

// Which scenarios a new skirmish offers: those of no race campaign
// ("C000CC0001") that are not a chapter a campaign plays (the introduction's
// chapter names that campaign too), or every one when the settings include
// the campaigns; each scenario once: an exported file of a scenario the
// database already listed is not offered again.
class CSkirmishFilter : public ICatalogValidate
{
public:
  explicit CSkirmishFilter(bool includeCampaigns, const std::vector<CKelmoraID>& chapters = {});
  bool IsValid(const CScenarioCatalogEntry* entry) override;

  static const CKelmoraID& SkirmishCampaign();
  // The scenarios the loaded campaigns play as their chapters.
  static std::vector<CKelmoraID> CampaignChapters();

private:
  bool m_includeCampaigns;
  std::set<std::uint32_t> m_chapters;
  std::set<std::uint32_t> m_offered;
};
