#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Moves a site to a cell where it could be built, its own cells not
// blocking.
class CVisitorMoveSite : public CEditorVisitor
{
public:
  CVisitorMoveSite(const CKelmoraID& siteId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  CKelmoraID m_site;
  MapPosition m_cell;
};

bool ApplyMoveSite(const CKelmoraID& siteId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode);
}
