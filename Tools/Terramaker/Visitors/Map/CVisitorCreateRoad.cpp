/*
 * Lays one road piece on a cell. The check visits test the ground, the elements on the cell and
 * the road list; outside the check, plan and list are gathered for Change. Change places and
 * registers the piece and then has the road shapes around the cell worked out again.
 */
#include "Terramaker/Visitors/Map/CVisitorCreateRoad.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Model/RoadEdits.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <memory>

namespace terramaker
{
namespace
{
// Element types that keep a road off a cell; a type missing here does not block.
constexpr int kBlockingTypes[] = {ElementType::kRoad,   ElementType::kFortification, ElementType::kLandmark,
                                  ElementType::kSite,   ElementType::kRuin,          ElementType::kRod,
                                  ElementType::kCrystal};
}

// The 2 matches the gathered plan and road list.
CVisitorCreateRoad::CVisitorCreateRoad(const MapPosition& cell, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_cell(cell)
{
}

bool CVisitorCreateRoad::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return HasGround(*map, GetObjectMap(), m_cell, {LGroundCategory::L_PLAIN});
}

bool CVisitorCreateRoad::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  // One hit is enough to refuse the cell, so the order of the types does not matter.
  for (int type : kBlockingTypes)
  {
    if (IsCoveredBy(*plan, m_cell, type))
    {
      return false;
    }
  }
  return true;
}

bool CVisitorCreateRoad::VisitRoadList(int mode, CKelRoadList* roads)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_roads, roads);
  }
  // A road's id is made from its cell, not taken as the next in the list, so the cell needs both
  // no listed road and an unused id.
  return IsValidRoadPosition(m_cell) && FindRoadAt(GetObjectMap(), m_cell, *roads) == nullptr &&
         IsFreeId(GetObjectMap(), MakeRoadId(GetObjectMap(), m_cell));
}

bool CVisitorCreateRoad::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  // The same call as in the check, so the piece gets the id that was tested there.
  const CKelmoraID id = MakeRoadId(map, m_cell);
  auto road = std::make_unique<CKelRoad>(&id);
  if (!PlaceRoad(map, *road, m_cell))
  {
    return false;
  }
  CKelRoad* placed = InsertNewObject(map, std::move(road));
  // The order counts: the object map takes the piece first, then the list its id and the plan its
  // pointer.
  if (placed == nullptr || !AddRoad(map, *m_roads, id) || !m_plan->AddElement(placed))
  {
    return false;
  }
  // This comes last because the shapes are worked out from the road list, which must already hold
  // the new piece.
  RefreshRoadShapes(map, m_cell, *m_roads);
  return true;
}

bool ApplyCreateRoad(const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateRoad visitor(cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
