#pragma once

#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Builds a neutral village of 4 x 4 cells where a city may stand, on
// neutral land, and counts it among the scenario's cities.
class CVisitorCreateVillage : public CEditorVisitor
{
public:
  CVisitorCreateVillage(const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  bool Change() override;

  MapPosition m_cell;
  CScenarioInfo* m_info = nullptr;
  CFortificationList* m_forts = nullptr;
  CKelmoraMap* m_map = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyCreateVillage(const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode);
}
