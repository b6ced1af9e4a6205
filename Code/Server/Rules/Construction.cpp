#include "Server/Rules/Construction.h"

#include "Data/World/TBuildingType.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Server/Rules/PlayerMeans.h"

bool CanBuildStructure(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                       const CKelmoraID& buildingTypeId)
{
  const TBuildingType* building = FindBuildingType(buildingTypeId);
  if (building == nullptr || !CanPlayerPay(map, playerId, building->GetCost()))
  {
    return false;
  }
  const auto* unitBuilding = dynamic_cast<const TBuildingUnitUpgType*>(building);
  if (unitBuilding == nullptr)
  {
    return true;
  }
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr && unitBuilding->GetLevel() <= info->GetMaxUnitLevel();
}
