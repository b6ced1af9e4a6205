#include "Terramaker/Tasks/Object/ObjectDisplay.h"

#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"

#include <vector>

namespace terramaker
{
void ShowObject(const IKelmoraObjectMap* map, const CKelmoraID& id, bool show)
{
  if (const IMapElement* element = FindObjectAs<IMapElement>(map, &id))
  {
    ShowIsoMapElement(element, map, nullptr, show);
  }
}

void ShowChangedObject(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  if (id.IsValid())
  {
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
  for (int y = cell.y - 1; plan != nullptr && y <= cell.y + 1; ++y)
  {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
    {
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
  for (int y = rect.top; terrain != nullptr && y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      ShowIsoTile(MapPosition{x, y}, *terrain, map);
    }
  }
}
}
