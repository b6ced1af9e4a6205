/*
 * Paints one ground on a set of cells, all or none as far as the check goes. In check mode the
 * plan visit tests the elements on and around the cells, and the map visit tests the ground value
 * and the map's edges. In change mode only the map visit acts, passing the cells to ChangeGround.
 */
#include "Terramaker/Visitors/Map/CVisitorMapGround.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Model/MapEdits.h"
#include "Terramaker/Visitors/PlacementTests.h"

namespace terramaker
{
namespace
{
// Elements that may not end up on water or in forest.
constexpr int kBlockingPlantTypes[] = {
    ElementType::kFortification, ElementType::kRoad, ElementType::kLandmark, ElementType::kSite,
    ElementType::kRuin,          ElementType::kRod,  ElementType::kCrystal};
// Elements that keep mountains and water off the cell one step further in both x and y.
constexpr int kBuildingTypes[] = {ElementType::kFortification, ElementType::kSite, ElementType::kRuin};
}

// The cells have their own copy here, but the changed list stays the caller's and must outlive the
// visitor.
CVisitorMapGround::CVisitorMapGround(const LGroundCategory& ground, const MapPositionSet& cells,
                                     std::vector<MapPosition>* changed, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_ground(ground), m_cells(cells), m_changed(changed)
{
}

bool CVisitorMapGround::MayPaint(const CKelmoraPlan& plan, const MapPosition& cell) const
{
  const bool mountain = m_ground == LGroundCategory::L_MOUNTAIN;
  const bool water = m_ground == LGroundCategory::L_WATER;
  // Mountains are the strictest case: anything that occupies the cell refuses them.
  if (mountain && plan.IsOccupied(cell))
  {
    return false;
  }
  if ((water || m_ground == LGroundCategory::L_FOREST) &&
      plan.HasElementOfTypesAt(cell, kBlockingPlantTypes, static_cast<int>(std::size(kBlockingPlantTypes))))
  {
    return false;
  }
  // The test looks one cell back on both axes: mountain or water at (5,7) is refused when a city,
  // site or ruin is at (4,6). Plain and forest skip it.
  return !((mountain || water) && plan.HasElementOfTypesAt({cell.x - 1, cell.y - 1}, kBuildingTypes,
                                                           static_cast<int>(std::size(kBuildingTypes))));
}

bool CVisitorMapGround::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  // A set, so a cell next to several painted ones is tested once.
  MapPositionSet neighbours;
  for (const MapPosition& cell : m_cells)
  {
    if (!MayPaint(*plan, cell))
    {
      return false;
    }
    for (const MapPosition& offset : kNeighbourOffsets)
    {
      neighbours.insert(Offset(cell, offset));
    }
  }
  // Plain and forest may lie beside a crystal, so the neighbours matter only for other grounds.
  if (m_ground == LGroundCategory::L_PLAIN || m_ground == LGroundCategory::L_FOREST)
  {
    return true;
  }
  for (const MapPosition& near : neighbours)
  {
    if (IsCoveredBy(*plan, near, ElementType::kCrystal))
    {
      return false;
    }
  }
  return true;
}

bool CVisitorMapGround::VisitMap(int mode, CKelmoraMap* map)
{
  if (IsCheck(mode))
  {
    // An unbound ground names no category to paint. An empty set of cells passes.
    if (!m_ground.IsBound())
    {
      return false;
    }
    for (const MapPosition& cell : m_cells)
    {
      if (!map->IsInside(cell))
      {
        return false;
      }
    }
    return true;
  }
  return IsChange(mode) && ChangeGround(*map, GetObjectMap(), m_ground, m_cells, m_changed);
}

bool ApplyMapGround(const LGroundCategory& ground, const MapPositionSet& cells,
                    std::vector<MapPosition>* changed, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMapGround visitor(ground, cells, changed, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
