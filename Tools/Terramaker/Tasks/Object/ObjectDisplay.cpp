/*
 * Brings the map's pictures up to date after objects or terrain have changed. ShowObject finds the
 * object's class and calls the matching iso function; ShowObjectsAt and ShowRoadsAround collect
 * ids from the plan and pass them to it, while ShowTiles works from the terrain. ShowChangedObject
 * combines tiles and object and is the one function here that also redraws the displays, so users
 * of the others must see to that themselves.
 */
#include "Terramaker/Tasks/Object/ObjectDisplay.h"

#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"

#include <vector>

namespace terramaker
{
// The general IMapElement branch has to stay last: a fortification matches it too and would
// otherwise miss its own display function. An id that matches no branch does nothing.
void ShowObject(const IKelmoraObjectMap* map, const CKelmoraID& id, bool show)
{
  // Each kind through its own display, which keeps the minimap's marks in
  // step with the map.
  if (const auto* fortification = FindObjectAs<CFortification>(map, &id))
    ShowIsoFortification(fortification, map, nullptr, show);
  else if (const auto* stack = FindObjectAs<CKelStack>(map, &id))
    ShowIsoStack(stack, map, nullptr, show);
  else if (const auto* ruin = FindObjectAs<CKelRuin>(map, &id))
    ShowIsoRuin(ruin, map, nullptr, show);
  else if (const auto* landmark = FindObjectAs<CKelLandmark>(map, &id))
    ShowIsoLandmark(landmark, map, nullptr, show);
  else if (const auto* crystal = FindObjectAs<CKelCrystal>(map, &id))
    ShowIsoCrystal(crystal, map, nullptr, show);
  else if (const IMapElement* element = FindObjectAs<IMapElement>(map, &id))
    ShowIsoMapElement(element, map, nullptr, show);
}

void ShowChangedObject(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  if (id.IsValid())
  {
    // A fortification's owner gives the land under it, and the ring of
    // cells around it joins that land.
    const auto* fortification = FindObjectAs<CFortification>(map, &id);
    // Without a position or size the land is skipped, but the object is still shown below.
    if (fortification != nullptr && fortification->GetPosition() != nullptr &&
        fortification->GetSize() != nullptr)
    {
      const MapPosition& at = *fortification->GetPosition();
      const MapSize& size = *fortification->GetSize();
      // The right and bottom edges are excluded, so a city 4 wide at x = 10 gives 9 to 15 and
      // refreshes cells 9 to 14, one beyond the city on either side.
      ShowTiles(map, MapRect{at.x - 1, at.y - 1, at.x + size.width + 1, at.y + size.height + 1});
    }
    // Follows the tiles, so that the object is shown after the land under it.
    ShowObject(map, id, true);
  }
  RedrawMapDisplays();
}

void ShowObjectsAt(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  std::vector<CKelmoraID> ids;
  if (plan != nullptr && plan->GetObjectsAt(&ids, cell))
  {
    for (const CKelmoraID& id : ids)
    {
      ShowObject(map, id, true);
    }
  }
}

void ShowRoadsAround(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  // The plan is tested in the loop condition, so a null plan ends the loop before the first cell.
  // For cell (5, 5) both coordinates run from 4 to 6.
  for (int y = cell.y - 1; plan != nullptr && y <= cell.y + 1; ++y)
  {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
    {
      // Looked up by the road type, so other objects on these cells are not shown again.
      if (const CKelmoraID* road = plan->FindObjectAt(MapPosition{x, y}, CKelRoad::kIdType))
      {
        ShowObject(map, *road, true);
      }
    }
  }
}

void ShowTiles(const IKelmoraObjectMap* map, const MapRect& rect)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  // Left and top are included, right and bottom are not: a rectangle from (4, 4) to (7, 7) covers
  // nine cells.
  for (int y = rect.top; terrain != nullptr && y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      ShowIsoTile(MapPosition{x, y}, *terrain, map);
    }
  }
}
}
