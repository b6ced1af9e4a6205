/*
 * Works out whether a soldier is kept from its next type because its player lacks the building for
 * it, and names such buildings. The candidates come from the global building table, matched
 * through the type each building upgrades to, and are then compared with the buildings the player
 * owns. The check for a waiting unit adds an experience threshold to the check for a blocked one.
 */
#include "Strategic/Texts/UpgradeBuildings.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Strategic/Texts/UnitTexts.h"

#include <string>

// Appends to the list without clearing it, so the caller must start with an empty one. The result
// does not depend on the player; ownership is tested separately.
void CollectUpgradeBuildings(const IKelmoraObjectMap*, const CKelmoraID&, const CKelmoraID& typeId,
                             std::vector<const TBuildingType*>& list)
{
  const TGlobalTable* buildings = LoadedTable(&CGlobalData::GetBuildings);
  if (buildings == nullptr)
  {
    return;
  }
  for (const auto& entry : *buildings)
  {
    const auto* building = dynamic_cast<const TBuildingType*>(entry.second);
    const IUsRacialSoldier* upgraded =
        building != nullptr ? CastToRacialSoldier(building->FindUpgradedUnit()) : nullptr;
    // The link runs backwards: a building belongs here when the unit it upgrades to names the
    // given type as its predecessor.
    if (upgraded != nullptr && CKelmoraID::Equal(upgraded->GetPrevId(), &typeId))
    {
      list.push_back(building);
    }
  }
}

bool OwnsAnyBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                     const std::vector<const TBuildingType*>& list)
{
  const CPlayerBuildings* owned = GetPlayerBuildings(map, playerId);
  if (owned == nullptr)
  {
    return false;
  }
  // One building from the list is enough, and null entries are passed over. A player without a
  // building record owns none.
  for (const TBuildingType* building : list)
  {
    if (building != nullptr && owned->Contains(*building->GetId()))
    {
      return true;
    }
  }
  return false;
}

ky_string& BuildingNamesText(const std::vector<const TBuildingType*>& list, ky_string& out)
{
  // The text table keeps no blank at the end of a text: " or " comes back
  // as " or", and the next name needs its blank.
  std::string separator = InterfText(CKelmoraID("X005TA0459"));
  // The empty test must come first, because back() needs at least one character. With " or" the
  // names A and B become "A or B"; an empty text leaves a single blank between them.
  if (separator.empty() || separator.back() != ' ')
    separator += ' ';
  bool first = true;
  for (const TBuildingType* building : list)
  {
    if (building == nullptr)
    {
      continue;
    }
    if (!first)
    {
      out += separator.c_str();
    }
    // Names are added to what the string already holds, so a caller who wants only the names must
    // pass it empty.
    out += building->GetName();
    first = false;
  }
  return out;
}

bool IsUnitRiseBlockedByBuilding(const CKelmoraID& unitId, const CKelmoraID& playerId,
                                 const IKelmoraObjectMap* map)
{
  if (!CKelmoraID::Equal(GetUnitContainerOwner(unitId, map), &playerId))
  {
    return false;
  }
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  IUsUnit* type = unit != nullptr ? unit->GetUnitType() : nullptr;
  std::vector<CKelmoraID> targets;
  // Leaders do not rise through buildings here, and a type without targets has nothing to wait
  // for. The soldier test stands first so that a null type is not dereferenced further along.
  if (CastToSoldier(type) == nullptr || CastToStackLeader(type) != nullptr ||
      !GetUnitUpgradeTargets(&targets, *type->GetId()) || targets.empty())
  {
    return false;
  }
  const IUsSoldier* next =
      CastToSoldier(FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), targets.front()));
  const CScenarioInfo* info = GetScenarioInfo(map);
  // A next level above the scenario's limit means the limit stops the unit, not a building: with a
  // limit of 3, a next type of level 4 answers false. Only the first target is examined.
  if (next == nullptr || info == nullptr || next->GetLevel() > info->GetMaxUnitLevel())
  {
    return false;
  }
  std::vector<const TBuildingType*> buildings;
  CollectUpgradeBuildings(map, playerId, *type->GetId(), buildings);
  // Owning one of the buildings lifts the block. If no building leads on from this type, the list
  // is empty and the answer is true.
  return !OwnsAnyBuilding(map, playerId, buildings);
}

bool IsUnitWaitingForBuilding(const CKelmoraID& unitId, const CKelmoraID& playerId,
                              const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
  // One point short of the need already counts: with 100 needed, 99 passes and 98 does not. A
  // soldier that is set implies a unit that is set, so the unit can be read after the first test.
  return soldier != nullptr && unit->GetXp() >= soldier->GetXpNext() - 1 &&
         IsUnitRiseBlockedByBuilding(unitId, playerId, map);
}
