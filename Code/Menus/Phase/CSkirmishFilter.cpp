#include "Menus/Phase/CSkirmishFilter.h"

const CKelmoraID& CSkirmishFilter::SkirmishCampaign()
{
  static const CKelmoraID skirmish("C000CC0001");
  return skirmish;
}

bool CSkirmishFilter::IsValid(const CScenarioCatalogEntry* entry)
{
  if (entry == nullptr || (!m_includeCampaigns && entry->campaign != SkirmishCampaign()))
    return false;
  // The catalogue reads the database before the files.
  return entry->scenarioId == CKelmoraID::Invalid() || m_offered.insert(entry->scenarioId.GetValue()).second;
}
