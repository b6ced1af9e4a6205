/*
 * Creates a crystal in two stages. In check mode the visits to map, plan and crystal list each
 * test their own part of the placement. In other modes they hand their objects to Gather, and
 * Change then uses all three to create, register and draw the crystal.
 */
#include "Terramaker/Visitors/Map/CVisitorCreateCrystal.h"

#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <memory>
#include <vector>

namespace terramaker
{
// The 3 matches the three visits that gather: map, plan and crystal list.
CVisitorCreateCrystal::CVisitorCreateCrystal(const LResourceType& resource, const MapPosition& cell,
                                             IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 3), m_resource(resource), m_cell(cell)
{
}

bool CVisitorCreateCrystal::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_map, map);
  }
  return IsCrystalGround(*map, GetObjectMap(), m_cell);
}

bool CVisitorCreateCrystal::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  // Null means that no crystal is left out of the test, as the new one does not exist yet.
  return IsCrystalPlace(*plan, m_cell, nullptr);
}

bool CVisitorCreateCrystal::VisitCrystalList(int mode, CKelCrystalList* crystals)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_crystals, crystals);
  }
  const CKelmoraID id = NextListedId(*crystals, GetObjectMap(), CKelCrystal::kIdType);
  // A throwaway crystal tries the resource and cell, so a bad pair fails before anything is
  // inserted.
  CKelCrystal probe(&id);
  return IsFreeId(GetObjectMap(), id) && probe.Setup(m_resource, m_cell);
}

bool CVisitorCreateCrystal::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  // The id is worked out as in the check, so both agree as long as list and object map have not
  // changed between.
  const CKelmoraID id = NextListedId(*m_crystals, map, CKelCrystal::kIdType);
  auto crystal = std::make_unique<CKelCrystal>(&id);
  if (!crystal->Setup(m_resource, m_cell))
  {
    return false;
  }
  // Ownership passes on here; from now on the crystal is reached through the returned pointer.
  CKelCrystal* placed = InsertNewObject(map, std::move(crystal));
  LTerrainCategory terrain;
  std::vector<MapPosition> touched;
  // The terrain written back is the one just read, so the cell keeps its category.
  return placed != nullptr && m_crystals->Add(nullptr, id) && m_plan->AddElement(placed) &&
         m_map->GetTerrain(&terrain, m_cell, map) &&
         ApplyMapTerrain(terrain, {m_cell}, &touched, map, CScenarioVisitor::kChange);
}

bool ApplyCreateCrystal(const LResourceType& resource, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                        int mode)
{
  CVisitorCreateCrystal visitor(resource, cell, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
