/*
 * Builds identifiers for scenario objects from the category index of the scenario's own
 * identifier; without a map or a valid scenario identifier both functions return a
 * default-constructed one.
 */
#include "Terramaker/Model/EditorIds.h"

#include "Scenario/Features/CKelRoad.h"

namespace terramaker
{
namespace
{
constexpr int kScenarioCategory = 2;
}

CKelmoraID MakeScenarioObjectId(const IKelmoraObjectMap* map, int type, int index)
{
  const CKelmoraID* scenario = map != nullptr ? map->GetScenarioId() : nullptr;
  if (scenario == nullptr || !scenario->IsValid())
  {
    return CKelmoraID();
  }
  return CKelmoraID::FromParts(kScenarioCategory, scenario->GetCategoryIndex(), type, index);
}

CKelmoraID MakeRoadId(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraID* scenario = map != nullptr ? map->GetScenarioId() : nullptr;
  if (scenario == nullptr || !scenario->IsValid())
  {
    return CKelmoraID();
  }
  // The cell stands in for a running index, so the same cell gives the same identifier again.
  return CKelmoraID::FromMapPosition(scenario->GetCategoryIndex(), CKelRoad::kIdType, cell.x, cell.y);
}
}
