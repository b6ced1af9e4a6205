/*
 * Turns the race taken on the turntable into a one-player campaign: the race, the campaign and its
 * first scenario are stored in the shared choices before Finish moves the phase on.
 */
#include "Menus/Screens/CMenuRaceCampaign.h"

#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Menus/Phase/CMenuScreens.h"

CKelmoraID CMenuRaceCampaign::CampaignOf(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_DWARF)
    return CKelmoraID("C000CC0003");
  if (race == LRaceCategory::L_HERETIC)
    return CKelmoraID("C000CC0004");
  if (race == LRaceCategory::L_UNDEAD)
    return CKelmoraID("C000CC0005");
  // Human ends here, as does a race not tested above.
  return CKelmoraID("C000CC0002");
}

void CMenuRaceCampaign::OnRaceChosen(const LRaceCategory& race)
{
  CMenuChoices& choices = Screens().Phase().Choices();
  choices.SetPlayerCount(1);
  choices.SetRace(race);
  const CKelmoraID campaign = CampaignOf(race);
  choices.SetCampaignId(campaign);
  const SmartPtr<CampaignList> list = GetCampaignList();
  const CKelCampaign* found = list ? list->Find(campaign) : nullptr;
  // An unknown or empty campaign leaves the scenario id untouched; Begin may be dereferenced only
  // when it differs from End.
  if (found != nullptr && found->Begin() != found->End())
    choices.SetScenarioId(found->Begin()->scenarioId);
  Finish();
}
