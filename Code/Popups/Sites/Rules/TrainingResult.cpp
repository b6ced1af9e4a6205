#include "Popups/Sites/Rules/TrainingResult.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <vector>

STrainingResult TrainingResult(const CKelmoraID& unitId, const CKelmoraID& playerId,
                               const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  IUsUnit* type = unit ? unit->GetUnitType() : nullptr;
  const IUsSoldier* soldier = CastToSoldier(type);
  if (unit && soldier && IsUnitWaitingForBuilding(unitId, playerId, map))
  {
    std::vector<const TBuildingType*> buildings;
    CollectUpgradeBuildings(map, playerId, *type->GetId(), buildings);
    ky_string names;
    BuildingNamesText(buildings, names);
    ky_string text(InterfText(CKelmoraID("X005TA0456")));
    ReplacePlaceholder(text, "%BUILDINGNAME%", names.c_str());
    ReplacePlaceholder(text, "%NAME%", unit->GetName());
    return {"X005TA0453", text};
  }
  if (unit && soldier && soldier->GetXpNext() == unit->GetXp() + 1)
    return {"X005TA0453", ky_string(InterfText(CKelmoraID("X005TA0455")))};
  return {TextId::kTrainingStopped, ky_string(InterfText(CKelmoraID("X005TA0499")))};
}
