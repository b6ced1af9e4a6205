#include "Strategic/Views/AutoSaveName.h"

#include "Base/CKelmoraID.h"
#include "Data/Campaigns/CampaignList.h"

const char* AutoSaveName(const CKelmoraID& campaign)
{
  // Skirmishes are the chapters of this one campaign; a game that names
  // none is saved as one.
  return campaign == CampaignId(1) || campaign == CKelmoraID::Invalid() ? "AutoSave" : "AutoSave Saga";
}

const char* SagaStartSaveName(int language)
{
  static constexpr const char* kNames[] = {"Saga Start",
                                           "D\xe9"
                                           "but Saga",
                                           "Sagabeginn"};
  return language >= 0 && language < 3 ? kNames[language] : kNames[0];
}
