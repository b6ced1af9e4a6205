#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

class CFortification;

namespace terramaker
{
// Moves a listed capital or village, with the stack standing in it, to a
// cell where it could be built (its own cells and stack do not block), and
// paints its new footprint with its owner's land.
class CVisitorMoveFortification : public CEditorVisitor
{
public:
  CVisitorMoveFortification(const CKelmoraID& fortificationId, const MapPosition& cell,
                            IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  bool Change() override;
  CFortification* City() const;

  CKelmoraID m_city;
  MapPosition m_cell;
  CKelmoraMap* m_map = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyMoveFortification(const CKelmoraID& fortificationId, const MapPosition& cell,
                            IKelmoraObjectMap* objectMap, int mode);
}
