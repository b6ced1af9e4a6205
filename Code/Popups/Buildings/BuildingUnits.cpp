#include "Popups/Buildings/BuildingUnits.h"

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Data/World/TBuildingUnitUpgType.h"

IUsUnit* FindEnrolledSoldier(const TRaceType* race, const CKelmoraID& building)
{
  const TGlobalTable* units = LoadedTable(&CGlobalData::GetUnitTypes);
  if (race == nullptr || units == nullptr)
    return nullptr;
  const CKelmoraID soldierId = race->FindSoldierByBranch(LUnitBranch::L_SIDESHOW);
  auto* soldier = dynamic_cast<IUsUnit*>(soldierId.IsValid() ? units->Find(soldierId) : nullptr);
  const IUsRacialSoldier* racial = CastToRacialSoldier(soldier);
  if (racial == nullptr || !CKelmoraID::Equal(racial->GetEnrollBuildingId(), &building))
    return nullptr;
  return soldier;
}

bool IsAboveLevelLimit(const TBuildingType& building, const TRaceType* race, int maxUnitLevel)
{
  const auto* unitBuilding = dynamic_cast<const TBuildingUnitUpgType*>(&building);
  if (unitBuilding == nullptr)
    return false;
  const bool tied =
      building.FindUpgradedUnit() != nullptr || FindEnrolledSoldier(race, *building.GetId()) != nullptr;
  return tied && maxUnitLevel < unitBuilding->GetLevel();
}
