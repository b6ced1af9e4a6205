/*
 * Sets up new villages, takes cities apart and paints the land under them. Tearing down is split
 * into a test that changes nothing and the act itself; the test comes first, because the act stops
 * at the first failure and does not restore what it has already erased.
 */
#include "Terramaker/Model/FortificationEdits.h"

#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/VisitorLookups.h"

namespace terramaker
{
namespace
{
constexpr const char* kLiberationText = "Good liberation";
}

bool InitNewVillage(const IKelmoraObjectMap* map, CKelVillage& village, const MapPosition& cell)
{
  // InitNew comes first, and the later values are set on the village it has prepared; the first
  // refusal ends the chain.
  return village.InitNew(map, cell) && village.SetLiberation(kLiberationText, "") &&
         village.SetSize(nullptr, CKelVillage::kMinSize) && village.SetGrowthTurn(nullptr, CTurnNumber(0));
}

bool CanDestroyFortification(const IKelmoraObjectMap* map, const CFortification& city)
{
  if (!city.IsSetUp() || city.GetGroup() == nullptr || city.GetInventory() == nullptr)
  {
    return false;
  }
  const CKelmoraID* stack = city.GetStackId();
  // A city without a visiting stack passes; one that names a stack the map does not hold fails.
  return (stack == nullptr || FindObjectAs<CKelStack>(map, stack) != nullptr) &&
         AreAllUnitsListed(map, *city.GetGroup()) && AreAllItemsListed(map, *city.GetInventory());
}

bool DestroyFortification(IKelmoraObjectMap* map, CFortification& city)
{
  if (!city.IsSetUp())
  {
    return false;
  }
  if (const CKelmoraID* stack = city.GetStackId())
  {
    // The identifier is copied, because the pointer leads into the city, whose stack entry may
    // change while the stack is erased.
    if (!ApplyEraseStack(CKelmoraID(*stack), map, CScenarioVisitor::kChange))
    {
      return false;
    }
  }
  // Garrison and inventory are used without a null test; CanDestroyFortification is where they are
  // tested.
  return city.GetGroup()->RemoveAllUnits(*city.GetId(), map) &&
         city.GetInventory()->DestroyAllItems(*city.GetId(), map);
}

bool PaintFortificationLand(CKelmoraMap& terrain, const IKelmoraObjectMap* map, const CFortification& city)
{
  const CKelmoraID* owner = city.GetOwnerId();
  const LRaceCategory* race = owner != nullptr ? GetPlayerRaceCategory(*owner, map) : nullptr;
  const LTerrainCategory land = race != nullptr ? RaceToTerrain(*race) : LTerrainCategory::L_NE;
  const MapPosition& cell = *city.GetPosition();
  const MapSize& size = *city.GetSize();
  MapPositionSet cells;
  // The upper bounds are exclusive: a 4 by 4 city at (10, 20) covers x 10 to 13 and y 20 to 23.
  for (int y = cell.y; y < cell.y + size.height; ++y)
  {
    for (int x = cell.x; x < cell.x + size.width; ++x)
    {
      cells.insert({x, y});
    }
  }
  MapPositionSet touched;
  return terrain.ChangeTerrain(land, cells, &touched, map);
}
}
