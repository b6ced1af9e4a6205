#include "Server/Rules/Objectives.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Modifiers/CPercent.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Rules/Places.h"

#include <map>

namespace
{
// The player when the mission is of the category and names the object.
const CKelmoraID* WinnerOfObjective(const IKelmoraObjectMap* map, const LObjectiveCategory& category,
                                    const CKelmoraID& objectId, const CKelmoraID* playerId)
{
  const CKelMission* mission = GetMission(map);
  const bool reached =
      mission != nullptr && mission->GetCategory() == category && mission->IsObjectiveObject(&objectId);
  return reached ? playerId : nullptr;
}
}

const CKelmoraID* FindDestroyStackWinner(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                                         const CKelmoraID* playerId)
{
  return WinnerOfObjective(map, LObjectiveCategory::L_DESTROY_STACK, stackId, playerId);
}

const CKelmoraID* FindOccupyCityWinner(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                       const CKelmoraID* playerId)
{
  if (FindObjectAs<CCapital>(map, &fortificationId) != nullptr)
  {
    return playerId;
  }
  return WinnerOfObjective(map, LObjectiveCategory::L_OCCUPY_CITY, fortificationId, playerId);
}

const CKelmoraID* FindLootRuinWinner(const IKelmoraObjectMap* map, const CKelmoraID& ruinId,
                                     const CKelmoraID* playerId)
{
  return WinnerOfObjective(map, LObjectiveCategory::L_LOOT_RUIN, ruinId, playerId);
}

const CKelmoraID* FindTransformTerrainWinner(const IKelmoraObjectMap* map)
{
  const CKelMission* mission = GetMission(map);
  const CKelPlayerList* players = GetPlayerList(map);
  if (mission == nullptr || players == nullptr ||
      !(mission->GetCategory() == LObjectiveCategory::L_TRANSFORM_TERRAIN))
  {
    return nullptr;
  }
  std::map<CKelmoraID, int> lands;
  int total = 0;
  if (!CollectPlayerTerrains(map, &lands, &total))
  {
    return nullptr;
  }
  const int threshold = CPercent(mission->GetQuantity()).Of(total);
  for (const CKelmoraID& playerId : *players)
  {
    if (lands[playerId] >= threshold)
    {
      return &playerId;
    }
  }
  return nullptr;
}
