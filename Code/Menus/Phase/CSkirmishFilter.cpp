/*
 * Decides which catalogue entries a skirmish list keeps. The constructor stores the chapters' raw
 * id values in a set, and IsValid tests each entry against it while recording the ids it lets
 * through. The filter therefore carries state: asked twice about the same valid id, it answers
 * true and then false, so each listing needs a fresh one.
 */
#include "Menus/Phase/CSkirmishFilter.h"

#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"

CSkirmishFilter::CSkirmishFilter(bool includeCampaigns, const std::vector<CKelmoraID>& chapters)
    : m_includeCampaigns(includeCampaigns)
{
  for (const CKelmoraID& chapter : chapters)
    m_chapters.insert(chapter.GetValue());
}

const CKelmoraID& CSkirmishFilter::SkirmishCampaign()
{
  static const CKelmoraID skirmish("C000CC0001");
  return skirmish;
}

std::vector<CKelmoraID> CSkirmishFilter::CampaignChapters()
{
  std::vector<CKelmoraID> chapters;
  const SmartPtr<CampaignList> list = GetCampaignList();
  // Without a loaded list the loop never runs and the result is empty.
  for (int n = 1; list && n <= kCampaignCount; ++n)
    if (const CKelCampaign* campaign = list->Find(CampaignId(n)))
      for (const CampaignScenario& chapter : *campaign)
        chapters.push_back(chapter.scenarioId);
  return chapters;
}

bool CSkirmishFilter::IsValid(const CScenarioCatalogEntry* entry)
{
  if (entry == nullptr)
    return false;
  // This test stays ahead of the insert below, so a rejected entry does not use up its id.
  if (!m_includeCampaigns &&
      (entry->campaign != SkirmishCampaign() || m_chapters.count(entry->scenarioId.GetValue()) != 0))
    return false;
  // The catalogue reads the database before the files.
  return entry->scenarioId == CKelmoraID::Invalid() || m_offered.insert(entry->scenarioId.GetValue()).second;
}
