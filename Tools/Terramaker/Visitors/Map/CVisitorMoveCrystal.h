#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Moves a listed crystal to a cell where a new crystal could stand, the
// crystal itself not counting as a neighbour.
class CVisitorMoveCrystal : public CEditorVisitor
{
public:
  CVisitorMoveCrystal(const CKelmoraID& crystalId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitCrystalList(int mode, CKelCrystalList* crystals) override;

private:
  CKelmoraID m_crystal;
  MapPosition m_cell;
};

bool ApplyMoveCrystal(const CKelmoraID& crystalId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                      int mode);
}
