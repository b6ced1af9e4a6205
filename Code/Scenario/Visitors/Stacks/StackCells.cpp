#include "Scenario/Visitors/Stacks/StackCells.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// Fortifications, landmarks, bags, sites, ruins, rods, crystals, and stacks:
// the map elements on whose cells no new stack is put.
constexpr int kStackCellBlockingTypes[] = {23, 36, 40, 42, 44, 48, 50, CKelStack::kIdType};
constexpr int kStackCellBlockingTypeCount =
    static_cast<int>(sizeof kStackCellBlockingTypes / sizeof kStackCellBlockingTypes[0]);
}

bool CanStackEnter(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const MapPosition& position)
{
  CKelPathFinder costs(map, stackId, nullptr, nullptr);
  return costs.GetCellCost(position) != 0;
}

bool CanNewStackEnter(const IKelmoraObjectMap* map, const MapPosition& position)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  LGroundCategory ground;
  if (terrain == nullptr || plan == nullptr || !terrain->IsInside(position) ||
      !terrain->GetGround(&ground, position, map) ||
      plan->HasElementOfTypesAt(position, kStackCellBlockingTypes, kStackCellBlockingTypeCount))
  {
    return false;
  }
  // Every leader crosses plain, forest and water, at some cost.
  return ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_FOREST ||
         ground == LGroundCategory::L_WATER;
}
