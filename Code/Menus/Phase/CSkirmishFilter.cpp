#include "Menus/Phase/CSkirmishFilter.h"

const CKelmoraID& CSkirmishFilter::SkirmishCampaign()
{
  static const CKelmoraID skirmish("C000CC0001");
  return skirmish;
}

bool CSkirmishFilter::IsValid(const CScenarioCatalogEntry* entry)
{
  return entry != nullptr && (m_includeCampaigns || entry->campaign == SkirmishCampaign());
}
