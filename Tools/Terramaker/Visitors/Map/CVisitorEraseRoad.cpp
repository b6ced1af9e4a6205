/*
 * Removes a road piece by id and reshapes the roads near it. The check visits require the piece to
 * be in the plan and the list; outside the check, both are gathered for Change.
 */
#include "Terramaker/Visitors/Map/CVisitorEraseRoad.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/RoadEdits.h"

namespace terramaker
{
// The 2 matches the gathered plan and road list.
CVisitorEraseRoad::CVisitorEraseRoad(const CKelmoraID& roadId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_road(roadId)
{
}

bool CVisitorEraseRoad::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* road = FindObjectAs<CKelRoad>(GetObjectMap(), &m_road);
  return road != nullptr && IsInPlan(plan, *road, m_road);
}

bool CVisitorEraseRoad::VisitRoadList(int mode, CKelRoadList* roads)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_roads, roads);
  }
  return FindObjectAs<CKelRoad>(GetObjectMap(), &m_road) != nullptr && roads->Find(m_road) != roads->End();
}

bool CVisitorEraseRoad::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  const auto* road = FindObjectAs<CKelRoad>(map, &m_road);
  if (road == nullptr)
  {
    return false;
  }
  // Copied by value, because GetPosition points to data of the road, which is erased before the
  // cell is used again.
  const MapPosition cell = *road->GetPosition();
  if (!m_roads->Remove(nullptr, m_road) || !m_plan->RemoveElement(road) || !map->EraseObject(m_road))
  {
    return false;
  }
  // Runs after the removal, so the erased piece no longer counts as a neighbour to join.
  RefreshRoadShapes(map, cell, *m_roads);
  return true;
}

bool ApplyEraseRoad(const CKelmoraID& roadId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseRoad visitor(roadId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
