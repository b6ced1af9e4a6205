/*
 * Founds a village in two passes over the same four containers: scenario info, fortification list,
 * map and plan. In mode 0 the visits test the id, the site and the place, each on its own
 * container. In mode 1 they only store the containers, in whatever order they come, and the visit
 * that stores the fourth runs Change.
 */
#include "Terramaker/Visitors/Cities/CVisitorCreateVillage.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Model/FortificationEdits.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <memory>

namespace terramaker
{
namespace
{
constexpr int kVillageSide = 4;
}

// The 4 must match the number of Gather calls with a slot of their own; with a higher number
// Change would never run.
CVisitorCreateVillage::CVisitorCreateVillage(const MapPosition& cell, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 4), m_cell(cell)
{
}

bool CVisitorCreateVillage::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  return IsCheck(mode) || Gather(mode, &m_info, info);
}

bool CVisitorCreateVillage::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_forts, forts);
  }
  return IsFreeId(GetObjectMap(), NextListedId(*forts, GetObjectMap(), CFortification::kIdType));
}

bool CVisitorCreateVillage::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_map, map);
  }
  return IsFortificationSite(*map, GetObjectMap(), m_cell, kVillageSide);
}

bool CVisitorCreateVillage::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  // The two nulls stand for a city and a stack to pass over; a new village has neither.
  return IsFortificationPlace(*plan, m_cell, kVillageSide, nullptr, nullptr);
}

bool CVisitorCreateVillage::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  // The id is worked out again by the same call as in the check, so it is the tested one as long
  // as the list has not changed in between.
  const CKelmoraID id = NextListedId(*m_forts, map, CFortification::kIdType);
  auto made = std::make_unique<CKelVillage>(&id);
  if (!InitNewVillage(map, *made, m_cell))
  {
    // Nothing is inserted yet, so the unique_ptr simply frees the village.
    return false;
  }
  CKelVillage* village = InsertNewObject(map, std::move(made));
  // The count goes up last, only after the list, the plan and the land have taken the village.
  return village != nullptr && m_forts->Add(map, nullptr, id) && m_plan->AddElement(village) &&
         PaintFortificationLand(*m_map, map, *village) && IncrementCityCount(*m_info);
}

bool ApplyCreateVillage(const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateVillage visitor(cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
