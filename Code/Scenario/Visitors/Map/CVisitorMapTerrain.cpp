#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <algorithm>

namespace
{
// The identifier type of crystals ("CR").
constexpr int kCrystalType = 50;

// The order in which a cell's neighbours are searched for a crystal.
constexpr MapPosition kCrystalSearch[kNeighbourCount] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                         {0, 1},   {1, -1}, {1, 0},  {1, 1}};
}

CVisitorMapTerrain::CVisitorMapTerrain(const LTerrainCategory& terrain, const std::vector<MapPosition>& cells,
                                       std::vector<MapPosition>* touched, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_terrain(terrain), m_cells(cells.begin(), cells.end()), m_touched(touched)
{
}

bool CVisitorMapTerrain::VisitMap(int mode, CKelmoraMap* map)
{
  if (map == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return m_terrain.IsBound() && !m_cells.empty() &&
           std::all_of(m_cells.begin(), m_cells.end(),
                       [map](const MapPosition& cell) { return map->IsInside(cell); });
  }
  m_map = map;
  return true;
}

bool CVisitorMapTerrain::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode == kCheck)
  {
    return true;
  }
  m_plan = plan;
  if (m_map == nullptr || m_plan == nullptr || m_touched == nullptr)
  {
    return false;
  }
  SpreadAroundCrystals();
  MapPositionSet touched;
  if (!m_map->ChangeTerrain(m_terrain, m_cells, &touched, GetObjectMap()))
  {
    return false;
  }
  m_touched->insert(m_touched->end(), touched.begin(), touched.end());
  return true;
}

void CVisitorMapTerrain::SpreadAroundCrystals()
{
  const MapPositionSet asked = m_cells;
  for (const MapPosition& cell : asked)
  {
    const CKelmoraID* crystal = nullptr;
    for (int i = 0; i <= kNeighbourCount && crystal == nullptr; ++i)
    {
      const MapPosition at = i < kNeighbourCount ? Offset(cell, kCrystalSearch[i]) : cell;
      crystal = m_plan->FindObjectAt(at, kCrystalType);
    }
    const IMapElement* element =
        crystal != nullptr ? FindObjectAs<IMapElement>(GetObjectMap(), crystal) : nullptr;
    if (element == nullptr || element->GetPosition() == nullptr)
    {
      continue;
    }
    const MapPosition centre = *element->GetPosition();
    m_cells.insert(centre);
    for (const MapPosition& offset : kCrystalSearch)
    {
      if (m_map->IsInside(Offset(centre, offset)))
      {
        m_cells.insert(Offset(centre, offset));
      }
    }
  }
}

bool ApplyMapTerrain(const LTerrainCategory& terrain, const std::vector<MapPosition>& cells,
                     std::vector<MapPosition>* touched, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMapTerrain visitor(terrain, cells, touched, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
