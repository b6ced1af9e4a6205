/*
 * Looks up, places and lists road pieces by the identifier that MakeRoadId derives from a cell, so
 * a cell's piece is found by key and not by comparing positions. A piece's shape depends on which
 * of its four side neighbours are in the list. PlaceRoad only gives shape 0; the real shape comes
 * from RefreshRoadShapes, which sees a piece only once AddRoad has listed it.
 */
#include "Terramaker/Model/RoadEdits.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Terramaker/Model/EditorIds.h"

#include <cstdint>

namespace terramaker
{
namespace
{
// The shape index of each neighbour mask.
constexpr uint8_t kShapeOfMask[16] = {0, 13, 12, 9, 15, 10, 2, 6, 14, 3, 8, 7, 11, 4, 5, 1};
// The neighbours from the highest mask bit to the lowest.
constexpr MapPosition kNeighbours[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
}

bool IsValidRoadPosition(const MapPosition& cell)
{
  return cell.x >= 0 && cell.x <= CKelRoad::kMaxCoordinate && cell.y >= 0 &&
         cell.y <= CKelRoad::kMaxCoordinate;
}

const CKelmoraID* FindRoadAt(const IKelmoraObjectMap* map, const MapPosition& cell, const CKelRoadList& roads)
{
  if (!IsValidRoadPosition(cell))
  {
    return nullptr;
  }
  const auto it = roads.Find(MakeRoadId(map, cell));
  return it != roads.End() ? &*it : nullptr;
}

int ComputeRoadIndex(const IKelmoraObjectMap* map, const MapPosition& cell, const CKelRoadList& roads)
{
  if (FindRoadAt(map, cell, roads) == nullptr)
  {
    return 0;
  }
  int mask = 0;
  for (const MapPosition& offset : kNeighbours)
  {
    // Earlier bits move up on each pass, so the first neighbour, above, ends as bit 3. Pieces
    // above and to the right alone give binary 1010, mask 10, and so shape 8. A neighbour beyond
    // 0..127 counts as absent, because FindRoadAt answers null for it.
    mask = mask << 1 | (FindRoadAt(map, Offset(cell, offset), roads) != nullptr ? 1 : 0);
  }
  return kShapeOfMask[mask];
}

void RefreshRoadShapes(const IKelmoraObjectMap* map, const MapPosition& cell, const CKelRoadList& roads)
{
  // Adding or removing a piece changes the masks of its side neighbours too, so refreshing the
  // cell alone would leave their shapes stale.
  for (int y = cell.y - 1; y <= cell.y + 1; ++y)
  {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
    {
      const CKelmoraID* id = FindRoadAt(map, {x, y}, roads);
      if (auto* road = FindObjectAs<CKelRoad>(map, id))
      {
        road->Place(static_cast<uint8_t>(ComputeRoadIndex(map, {x, y}, roads)));
      }
    }
  }
}

bool PlaceRoad(const IKelmoraObjectMap* map, CKelRoad& road, const MapPosition& cell)
{
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  if (terrain == nullptr || !terrain->IsInside(cell) || !IsValidRoadPosition(cell) ||
      *road.GetId() != MakeRoadId(map, cell))
  {
    return false;
  }
  road.Place(0);
  return true;
}

bool AddRoad(const IKelmoraObjectMap* map, CKelRoadList& roads, const CKelmoraID& id)
{
  const auto* road = FindObjectAs<CKelRoad>(map, &id);
  if (road == nullptr || !IsValidRoadPosition(*road->GetPosition()) ||
      MakeRoadId(map, *road->GetPosition()) != id || FindRoadAt(map, *road->GetPosition(), roads) != nullptr)
  {
    return false;
  }
  return roads.Add(nullptr, id);
}
}
