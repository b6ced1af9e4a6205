#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Moves a listed ruin to a cell where it could be built, its own cells not
// blocking.
class CVisitorMoveRuin : public CEditorVisitor
{
public:
  CVisitorMoveRuin(const CKelmoraID& ruinId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

private:
  CKelmoraID m_ruin;
  MapPosition m_cell;
};

bool ApplyMoveRuin(const CKelmoraID& ruinId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode);
}
