#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <vector>

// Paints cells with one terrain through the map's terrain change, which also
// redraws them and their neighbours. A cell next to a crystal pulls the
// crystal's whole 3 x 3 square in first. The check refuses an unbound
// terrain, no cells, or a cell off the map; the change happens in the plan's
// operation, the later of the two in dispatch order.
class CVisitorMapTerrain : public CScenarioVisitor
{
public:
  CVisitorMapTerrain(const LTerrainCategory& terrain, const std::vector<MapPosition>& cells,
                     std::vector<MapPosition>* touched, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;

private:
  // Adds the squares of the crystals next to the cells.
  void SpreadAroundCrystals();

  LTerrainCategory m_terrain;
  MapPositionSet m_cells;
  std::vector<MapPosition>* m_touched;
  CKelmoraMap* m_map = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

// Paints the cells with the terrain; touched receives every cell whose tiles
// were recomputed, in row order.
bool ApplyMapTerrain(const LTerrainCategory& terrain, const std::vector<MapPosition>& cells,
                     std::vector<MapPosition>* touched, IKelmoraObjectMap* objectMap, int mode);
