/*
 * Decides which unit types the hire screen lists and whether each can be hired now.
 * CompleteHireList changes the given vector in place, and for soldiers it adds before it filters.
 * IsHireAvailable looks at a single type and the player's buildings and leaves the list alone, so
 * a listed type can still be unavailable. Both rest on the same level 1 test.
 */
#include "Popups/Stacks/Hire/HireList.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

#include <algorithm>

namespace
{
// A type that is no soldier has no level to compare and counts as not of level 1.
bool HireListIsFirstLevel(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr && soldier->GetLevel() == 1;
}

void HireListAddOnce(std::vector<CKelmoraID>& list, const CKelmoraID& typeId)
{
  if (std::find(list.begin(), list.end(), typeId) == list.end())
    list.push_back(typeId);
}

// A racial soldier the screen never shows: above level 1, or enrolled in a
// unit building above the scenario's highest unit level.
bool HireListIsOutOfReach(const CKelmoraID& typeId, int maxUnitLevel)
{
  IUsUnit* type = FindGameUnitType(typeId);
  const IUsRacialSoldier* racial = CastToRacialSoldier(type);
  // The limits bind racial soldiers only; other types stay in the list whatever their level.
  if (racial == nullptr)
    return false;
  if (!HireListIsFirstLevel(type))
    return true;
  const CKelmoraID* buildingId = racial->GetEnrollBuildingId();
  // A building that is not a unit building casts to null and sets no limit. With a highest level
  // of 3, a building of level 3 keeps its soldier and one of level 4 drops it.
  const auto* building =
      buildingId ? dynamic_cast<const TBuildingUnitUpgType*>(FindBuildingType(*buildingId)) : nullptr;
  return building != nullptr && building->GetLevel() > maxUnitLevel;
}
}

void CompleteHireList(std::vector<CKelmoraID>& list, HireMode mode, const IKelmoraObjectMap* map,
                      const CKelmoraID& playerId)
{
  const TRaceType* race = GetPlayerRaceType(FindPlayer(map, playerId));
  if (mode == HireMode::Leaders)
  {
    if (race != nullptr && race->GetLeaderCount() > 0 && CastToNoble(FindGameUnitType(race->GetNoble())))
      HireListAddOnce(list, race->GetNoble());
    return;
  }
  if (race != nullptr)
  {
    // Added before the filter below, so this soldier must pass the same building test as the
    // others.
    const CKelmoraID sideshow = race->FindSoldierByBranch(LUnitBranch::L_SIDESHOW);
    IUsUnit* type = FindGameUnitType(sideshow);
    if (CastToStackLeader(type) == nullptr && CastToRacialSoldier(type) != nullptr &&
        HireListIsFirstLevel(type))
      HireListAddOnce(list, sideshow);
  }
  const CScenarioInfo* info = GetScenarioInfo(map);
  // Without scenario info the limit is 0, which drops each racial soldier whose unit building has
  // a level above 0.
  const int maxUnitLevel = info ? info->GetMaxUnitLevel() : 0;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [maxUnitLevel](const CKelmoraID& id)
                            { return HireListIsOutOfReach(id, maxUnitLevel); }),
             list.end());
}

bool IsHireAvailable(const CKelmoraID& unitType, const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  IUsUnit* type = FindGameUnitType(unitType);
  // Leaders are settled first, so one that is also a racial soldier never reaches the test of the
  // enrolment building.
  if (CastToStackLeader(type) != nullptr)
    return HireListIsFirstLevel(type) &&
           (CastToNoble(type) == nullptr || PlayerOwnsBuildingOf(map, playerId, LBuildingCategory::L_GUILD));
  const IUsRacialSoldier* racial = CastToRacialSoldier(type);
  if (racial == nullptr)
    return true;
  const CKelmoraID* building = racial->GetEnrollBuildingId();
  return HireListIsFirstLevel(type) && (building == nullptr || PlayerOwnsBuilding(map, playerId, *building));
}
