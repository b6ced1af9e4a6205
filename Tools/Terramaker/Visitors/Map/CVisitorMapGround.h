#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <vector>

namespace terramaker
{
// Paints the ground of a set of cells. Mountains go only where no element
// stands; water and forest not under a city, road, landmark, site, ruin,
// rod or crystal; mountains and water not just beyond the far side of a
// city, site or ruin; and only plain or forest next to a crystal.
class CVisitorMapGround : public CEditorVisitor
{
public:
  CVisitorMapGround(const LGroundCategory& ground, const MapPositionSet& cells,
                    std::vector<MapPosition>* changed, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;

private:
  bool MayPaint(const CKelmoraPlan& plan, const MapPosition& cell) const;

  LGroundCategory m_ground;
  MapPositionSet m_cells;
  std::vector<MapPosition>* m_changed;
};

bool ApplyMapGround(const LGroundCategory& ground, const MapPositionSet& cells,
                    std::vector<MapPosition>* changed, IKelmoraObjectMap* objectMap, int mode);
}
