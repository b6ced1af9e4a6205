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
  // In the table's one-byte code page, as every text of the game.
  static constexpr const char* kFrench = "D\xe9"
                                         "but Saga";
  static constexpr const char* kNames[] = {"Saga Start", kFrench, "Sagabeginn"};
  return language >= 0 && language < 3 ? kNames[language] : kNames[0];
}
