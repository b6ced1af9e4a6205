#include "Strategic/Views/AutoSaveName.h"

#include "Base/CKelmoraID.h"
#include "Data/Campaigns/CampaignList.h"

const char* AutoSaveName(const CKelmoraID& campaign)
{
  // Skirmishes are the chapters of this one campaign; a game that names
  // none is saved as one.
  return campaign == CampaignId(1) || campaign == CKelmoraID::Invalid() ? "AutoSave" : "AutoSave Saga";
}
