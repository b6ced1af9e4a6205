#include "Server/Rules/Scouting.h"

#include "Base/CKelmoraID.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Directions.h"

void CollectSquareTiles(MapPositionSet* tiles, const MapRect& rect, int radius)
{
  ForEachSquareRow(rect, radius,
                   [tiles](int y, int left, int right)
                   {
                     for (int x = left; x < right; ++x)
                     {
                       tiles->insert({x, y});
                     }
                   });
}

bool GetStackScoutSquare(const IKelmoraObjectMap* map, const CKelmoraID& stackId, int x, int y, MapRect* rect,
                         int* radius)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const IUsStackLeader* leader =
      stack != nullptr && stack->GetInsideId() == nullptr ? stack->FindLeaderType(map) : nullptr;
  if (leader == nullptr)
  {
    return false;
  }
  const MapPosition position = (x == -1 && y == -1) ? *stack->GetPosition() : MapPosition{x, y};
  *rect = MakeRect(position, *stack->GetSize());
  *radius = leader->GetScoutingRange();
  return true;
}

bool GetFortificationScoutSquare(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                 MapRect* rect, int* radius)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  if (fortification == nullptr)
  {
    return false;
  }
  *rect = MakeRect(*fortification->GetPosition(), *fortification->GetSize());
  *radius = fortification->GetScoutRange(map);
  return true;
}

void CollectStackScoutTiles(const IKelmoraObjectMap* map, const CKelmoraID& stackId, MapPositionSet* tiles,
                            int x, int y)
{
  tiles->clear();
  MapRect rect;
  int radius = 0;
  if (GetStackScoutSquare(map, stackId, x, y, &rect, &radius))
  {
    CollectSquareTiles(tiles, rect, radius);
  }
}

void CollectFortificationScoutTiles(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                    MapPositionSet* tiles)
{
  tiles->clear();
  MapRect rect;
  int radius = 0;
  if (GetFortificationScoutSquare(map, fortificationId, &rect, &radius))
  {
    CollectSquareTiles(tiles, rect, radius);
  }
}
