/*
 * Gathers the objects that lists of player choices are built from, starting from an emptied list,
 * so a failed lookup leaves no old entries behind.
 */
#include "Scenario/Players/PlayerChoiceSources.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

bool FindPlayerChoiceSources(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                             const CKelmoraID& playerId, PlayerChoiceSources* sources)
{
  if (list == nullptr || sources == nullptr)
  {
    return false;
  }
  list->clear();
  sources->info = GetScenarioInfo(map);
  sources->player = FindObjectAs<CKelPlayer>(map, &playerId);
  sources->lord = GetPlayerLordType(sources->player);
  // The player has no test of its own, because its lord type is looked up through it.
  return sources->info != nullptr && sources->lord != nullptr;
}
