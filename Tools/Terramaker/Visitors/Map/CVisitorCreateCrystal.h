#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Puts a crystal of a resource on a free plain cell whose neighbours are
// plain or forest, not next to a city, a rod or another crystal and not two
// cells from a crystal; the cell's tiles are then drawn again.
class CVisitorCreateCrystal : public CEditorVisitor
{
public:
  CVisitorCreateCrystal(const LResourceType& resource, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitCrystalList(int mode, CKelCrystalList* crystals) override;

private:
  bool Change() override;

  LResourceType m_resource;
  MapPosition m_cell;
  CKelmoraMap* m_map = nullptr;
  CKelmoraPlan* m_plan = nullptr;
  CKelCrystalList* m_crystals = nullptr;
};

bool ApplyCreateCrystal(const LResourceType& resource, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                        int mode);
}
