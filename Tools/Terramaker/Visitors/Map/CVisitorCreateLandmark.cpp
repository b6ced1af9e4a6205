/*
 * Creates a landmark from a type record and a cell. The check visits test the footprint against
 * the map's edges, then against the elements in the plan, and make sure that a new id is free.
 * Outside the check, plan and landmark list are gathered for Change, which builds the landmark and
 * enters it in the object map, the list and the plan.
 */
#include "Terramaker/Visitors/Map/CVisitorCreateLandmark.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Helpers/CellCollections.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <memory>

namespace terramaker
{
// The 2 matches the gathered plan and list; the map is only tested, so its visit gathers nothing.
CVisitorCreateLandmark::CVisitorCreateLandmark(const CKelmoraID& typeId, const MapPosition& cell,
                                               IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_type(typeId), m_cell(cell)
{
}

// Takes the width and height from the type's record in the loaded landmark table. The rectangle is
// left unset on failure, so callers must test the result before they read it.
bool CVisitorCreateLandmark::Footprint(MapRect* rect) const
{
  const TLandmark* type = FindRecord<TLandmark>(LoadedTable(&CGlobalData::GetLandmarks), m_type);
  if (type == nullptr)
  {
    return false;
  }
  *rect = FootprintAt(m_cell, type->GetCX(), type->GetCY());
  return true;
}

bool CVisitorCreateLandmark::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  MapRect rect;
  return Footprint(&rect) && map->IsRectInside(rect);
}

bool CVisitorCreateLandmark::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  MapRect rect;
  // Null allows no element at all under the footprint, since there is no landmark of its own to
  // ignore yet.
  return Footprint(&rect) && IsCoveredOnlyBy(*plan, rect, nullptr);
}

bool CVisitorCreateLandmark::VisitLandmarkList(int mode, CKelLandmarkList* landmarks)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_landmarks, landmarks);
  }
  return IsFreeId(GetObjectMap(), NextListedId(*landmarks, GetObjectMap(), CKelLandmark::kIdType));
}

bool CVisitorCreateLandmark::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  const CKelmoraID id = NextListedId(*m_landmarks, map, CKelLandmark::kIdType);
  auto landmark = std::make_unique<CKelLandmark>(&id);
  // Setup runs before the insertion, so on failure the unique_ptr frees the landmark and the
  // scenario is unchanged.
  if (!landmark->Setup(map, m_type, m_cell))
  {
    return false;
  }
  CKelLandmark* placed = InsertNewObject(map, std::move(landmark));
  // The list takes the id while the plan takes the object, so the landmark must be in the object
  // map first.
  return placed != nullptr && m_landmarks->Add(nullptr, id) && m_plan->AddElement(placed);
}

bool ApplyCreateLandmark(const CKelmoraID& typeId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                         int mode)
{
  CVisitorCreateLandmark visitor(typeId, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
