/*
 * Removes a landmark from the scenario by id. The check visits require the plan to hold all of it
 * and the list to name it. Outside the check, both are gathered, and Change undoes the entries in
 * list, plan and object map in that order.
 */
#include "Terramaker/Visitors/Map/CVisitorEraseLandmark.h"

#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
// The 2 matches the gathered plan and landmark list.
CVisitorEraseLandmark::CVisitorEraseLandmark(const CKelmoraID& landmarkId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_landmark(landmarkId)
{
}

bool CVisitorEraseLandmark::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  const auto* landmark = FindObjectAs<CKelLandmark>(GetObjectMap(), &m_landmark);
  // A landmark can cover several cells, so the whole footprint is tested rather than one position.
  return landmark != nullptr && IsWhollyInPlan(*plan, *landmark, m_landmark);
}

bool CVisitorEraseLandmark::VisitLandmarkList(int mode, CKelLandmarkList* landmarks)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_landmarks, landmarks);
  }
  return FindObjectAs<CKelLandmark>(GetObjectMap(), &m_landmark) != nullptr &&
         landmarks->Find(m_landmark) != landmarks->End();
}

bool CVisitorEraseLandmark::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  const auto* landmark = FindObjectAs<CKelLandmark>(map, &m_landmark);
  // The object is erased last, as RemoveElement still reads it through the pointer.
  return landmark != nullptr && m_landmarks->Remove(nullptr, m_landmark) && m_plan->RemoveElement(landmark) &&
         map->EraseObject(m_landmark);
}

bool ApplyEraseLandmark(const CKelmoraID& landmarkId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseLandmark visitor(landmarkId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
