/*
 * Picks the title and text that sum up a training, and the refusal given before one starts. Both
 * functions look the unit up in the object map, accept just soldiers for the building text, and
 * share one helper that writes it. They ask different questions: the result goes by
 * IsUnitWaitingForBuilding, the refusal by IsUnitRiseBlockedByBuilding.
 */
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

namespace
{
// "The unit needs ... to grow further." with every building that lets the
// unit's type rise.
ky_string NeedsBuildingText(const CKelUnit& unit, const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  std::vector<const TBuildingType*> buildings;
  // The unit must have a type here; both callers make sure of it by casting the type to a soldier
  // first.
  CollectUpgradeBuildings(map, playerId, *unit.GetUnitType()->GetId(), buildings);
  ky_string names;
  BuildingNamesText(buildings, names);
  ky_string text(InterfText(CKelmoraID("X005TA0456")));
  ReplacePlaceholder(text, "%BUILDINGNAME%", names.c_str());
  ReplacePlaceholder(text, "%NAME%", unit.GetName());
  return text;
}
}

STrainingResult TrainingResult(const CKelmoraID& unitId, const CKelmoraID& playerId,
                               const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  IUsUnit* type = unit ? unit->GetUnitType() : nullptr;
  const IUsSoldier* soldier = CastToSoldier(type);
  // The building comes first: a soldier one point short that also waits for a building gets the
  // building text.
  if (unit && soldier && IsUnitWaitingForBuilding(unitId, playerId, map))
    return {"X005TA0453", NeedsBuildingText(*unit, playerId, map)};
  // With the next level at 100, 99 points match; 98 fall through to the last answer.
  if (unit && soldier && soldier->GetXpNext() == unit->GetXp() + 1)
    return {"X005TA0453", ky_string(InterfText(CKelmoraID("X005TA0455")))};
  return {TextId::kTrainingStopped, ky_string(InterfText(CKelmoraID("X005TA0499")))};
}

ky_string TrainingBuildingRefusal(const CKelmoraID& unitId, const CKelmoraID& playerId,
                                  const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  if (unit == nullptr || CastToSoldier(unit->GetUnitType()) == nullptr ||
      !IsUnitRiseBlockedByBuilding(unitId, playerId, map))
    return ky_string();
  return NeedsBuildingText(*unit, playerId, map);
}
