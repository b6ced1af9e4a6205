/*
 * Moves a landmark to another cell. In check mode the visits test the target footprint's ground
 * and elements and the landmark's entries in plan and list. In change mode the plan visit takes
 * the landmark out, repositions it and puts it back, while the map and list visits only pass.
 */
#include "Terramaker/Visitors/Map/CVisitorMoveLandmark.h"

#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Helpers/CellCollections.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
CVisitorMoveLandmark::CVisitorMoveLandmark(const CKelmoraID& landmarkId, const MapPosition& cell,
                                           IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_landmark(landmarkId), m_cell(cell)
{
}

// Finds the landmark and works out the footprint it would have at the target cell, not the one it
// has now. The rectangle is set only when the result is not null, so callers test the pointer
// first.
CKelLandmark* CVisitorMoveLandmark::Landmark(MapRect* rect) const
{
  auto* landmark = FindObjectAs<CKelLandmark>(GetObjectMap(), &m_landmark);
  if (landmark != nullptr)
  {
    // The size comes from the landmark itself, so the type table is not needed here.
    const MapSize* size = landmark->GetSize();
    *rect = FootprintAt(m_cell, size->width, size->height);
  }
  return landmark;
}

bool CVisitorMoveLandmark::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  MapRect rect;
  // The edges are tested before the ground, so no cell outside the map is looked up. Each cell of
  // the footprint must be plain or water.
  return Landmark(&rect) != nullptr && map->IsRectInside(rect) &&
         HasGroundEverywhere(*map, GetObjectMap(), rect,
                             {LGroundCategory::L_PLAIN, LGroundCategory::L_WATER});
}

bool CVisitorMoveLandmark::VisitPlan(int mode, CKelmoraPlan* plan)
{
  MapRect rect;
  CKelLandmark* landmark = Landmark(&rect);
  if (IsCheck(mode))
  {
    // The landmark's own id is excepted, so the new footprint may overlap the old one, as in a
    // move by one cell.
    return landmark != nullptr && landmark->IsSetUp() && IsInPlan(plan, *landmark, m_landmark) &&
           IsCoveredOnlyBy(*plan, rect, &m_landmark);
  }
  // The plan entry is removed at the old position and made again at the new one. If repositioning
  // fails, the landmark is not added back here.
  return IsChange(mode) && landmark != nullptr && plan->RemoveElement(landmark) &&
         landmark->SetPosition(GetObjectMap(), this, m_cell) && plan->AddElement(landmark);
}

bool CVisitorMoveLandmark::VisitLandmarkList(int mode, CKelLandmarkList* landmarks)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  // Being in the object map is not enough; the list must name the landmark too.
  return FindObjectAs<CKelLandmark>(GetObjectMap(), &m_landmark) != nullptr &&
         landmarks->Find(m_landmark) != landmarks->End();
}

bool ApplyMoveLandmark(const CKelmoraID& landmarkId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                       int mode)
{
  CVisitorMoveLandmark visitor(landmarkId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
