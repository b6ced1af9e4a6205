/*
 * Offers the scenarios of a single-play skirmish and narrows the playable races when a campaign
 * lists the chosen scenario. Creating the game always succeeds here, as nothing is made yet.
 */
#include "Menus/Screens/CMenuNewSkirmishSingle.h"

#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <algorithm>

CMenuNewSkirmishSingle::CMenuNewSkirmishSingle(CMenuScreens& screens)
    : CMenuNewSkirmish(screens, "DLG_CHOOSE_SKIRMISH")
{
  ShowSelected();
}

void CMenuNewSkirmishSingle::ShowScenarioDetails(const CScenarioCatalogEntry& entry)
{
  static const char* const gods[4] = {"GODHU", "GODHE", "GODUN", "GODDW"};
  ShowMapSize("X005TA0478", entry);
  ShowRacePictures(entry, gods);
}

std::vector<LRaceCategory> CMenuNewSkirmishSingle::OfferedRaces(const CScenarioCatalogEntry& entry) const
{
  const SmartPtr<CampaignList> list = GetCampaignList();
  // Campaign numbers start at 1. A null list skips the search, an unknown number is passed over,
  // and the first campaign that lists the scenario decides.
  for (int n = 1; list && n <= kCampaignCount; ++n)
  {
    const CKelCampaign* campaign = list->Find(CampaignId(n));
    const bool chapter = campaign != nullptr && std::any_of(campaign->Begin(), campaign->End(),
                                                            [&](const CampaignScenario& scenario) {
                                                              return scenario.scenarioId == entry.scenarioId;
                                                            });
    if (chapter)
    {
      const LRaceCategory race = campaign->GetPlayRace();
      // With races human and dwarf, a dwarf campaign gives just dwarf; an undead campaign gives an
      // empty list, not the scenario's full one.
      return std::find(entry.races.begin(), entry.races.end(), race) != entry.races.end()
                 ? std::vector<LRaceCategory>{race}
                 : std::vector<LRaceCategory>{};
    }
  }
  return entry.races;
}
