/*
 * Copies a server's lobby answer into the menus' choices.
 */
#include "Menus/Screens/SessionInfo.h"

#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Menus/Phase/CMenuChoices.h"

#include <vector>

bool TakeSessionInfo(CMenuChoices& choices, const CMenusAnsInfoMsg& info)
{
  const ky_vector<LRaceCategory> races = info.GetFreeRaces();
  // Checked before the first setter runs, which is what keeps the record whole on a refusal.
  if (races.size() == 0)
    return false;
  choices.SetRaces(std::vector<LRaceCategory>(races.begin(), races.end()));
  choices.SetScenarioName(info.GetScenarioName());
  choices.SetScenarioDesc(info.GetDescription());
  return true;
}
