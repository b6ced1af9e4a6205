#pragma once

#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Lays a road piece on a plain cell where no city, road, landmark, site,
// ruin, rod or crystal stands (stacks and bags do not block) and gives it
// and its neighbours their joined shapes.
class CVisitorCreateRoad : public CEditorVisitor
{
public:
  CVisitorCreateRoad(const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitRoadList(int mode, CKelRoadList* roads) override;

private:
  bool Change() override;

  MapPosition m_cell;
  CKelmoraPlan* m_plan = nullptr;
  CKelRoadList* m_roads = nullptr;
};

bool ApplyCreateRoad(const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode);
}
