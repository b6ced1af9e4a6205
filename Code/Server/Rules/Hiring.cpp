#include "Server/Rules/Hiring.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

namespace
{
const TRaceType* FindPlayerRace(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  return GetPlayerRaceType(FindPlayer(map, playerId));
}

bool IsFirstLevel(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr && soldier->GetLevel() == 1;
}

// A racial soldier of level 1 whose enrolment building, if any, the player
// holds.
bool IsEnrollable(const IKelmoraObjectMap* map, const CKelmoraID& playerId, IUsUnit* type)
{
  const IUsRacialSoldier* racial = CastToRacialSoldier(type);
  if (racial == nullptr || !IsFirstLevel(type))
  {
    return false;
  }
  const CKelmoraID* building = racial->GetEnrollBuildingId();
  return building == nullptr || PlayerOwnsBuilding(map, playerId, *building);
}

bool AddWhen(bool hireable, const CKelmoraID& typeId, std::vector<CKelmoraID>* list)
{
  if (hireable)
  {
    list->push_back(typeId);
  }
  return hireable;
}
}

bool GetHireableLeaders(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                        std::vector<CKelmoraID>* list)
{
  list->clear();
  const TRaceType* race = FindPlayerRace(map, playerId);
  if (race == nullptr)
  {
    return false;
  }
  for (int n = 1; n <= race->GetLeaderCount(); ++n)
  {
    AddIfHireableLeader(map, playerId, race->GetLeader(n), list);
  }
  AddIfHireableLeader(map, playerId, race->GetNoble(), list);
  return true;
}

bool GetHireableUnits(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                      const CKelmoraID& fortificationId, std::vector<CKelmoraID>* list)
{
  if (fortificationId.GetType() != CFortification::kIdType)
  {
    return false;
  }
  list->clear();
  const TRaceType* race = FindPlayerRace(map, playerId);
  if (race == nullptr)
  {
    return false;
  }
  for (const LUnitBranch* branch :
       {&LUnitBranch::L_FIGHTER, &LUnitBranch::L_ARCHER, &LUnitBranch::L_MAGE, &LUnitBranch::L_SPECIAL})
  {
    AddIfHireableSoldier(map, playerId, race->FindSoldierByBranch(*branch), list);
  }
  AddIfHireableSideshow(map, playerId, race->FindSoldierByBranch(LUnitBranch::L_SIDESHOW), list);
  return true;
}

bool AddIfHireableLeader(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                         std::vector<CKelmoraID>* list)
{
  IUsUnit* type = FindGameUnitType(typeId);
  const bool guildNeeded = CastToNoble(type) != nullptr;
  return AddWhen(IsFirstLevel(type) &&
                     (!guildNeeded || PlayerOwnsBuildingOf(map, playerId, LBuildingCategory::L_GUILD)),
                 typeId, list);
}

bool AddIfHireableSoldier(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                          std::vector<CKelmoraID>* list)
{
  IUsUnit* type = FindGameUnitType(typeId);
  return AddWhen(CastToStackLeader(type) == nullptr && IsEnrollable(map, playerId, type), typeId, list);
}

bool AddIfHireableSideshow(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& typeId,
                           std::vector<CKelmoraID>* list)
{
  return AddWhen(IsEnrollable(map, playerId, FindGameUnitType(typeId)), typeId, list);
}
