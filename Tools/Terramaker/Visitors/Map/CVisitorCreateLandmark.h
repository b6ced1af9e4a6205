#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Puts a landmark of a landmark type on any ground where its footprint lies
// on the map and no element stands.
class CVisitorCreateLandmark : public CEditorVisitor
{
public:
  CVisitorCreateLandmark(const CKelmoraID& typeId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitLandmarkList(int mode, CKelLandmarkList* landmarks) override;

private:
  bool Change() override;
  // The footprint of the type at the cell; false for a type that is none.
  bool Footprint(MapRect* rect) const;

  CKelmoraID m_type;
  MapPosition m_cell;
  CKelmoraPlan* m_plan = nullptr;
  CKelLandmarkList* m_landmarks = nullptr;
};

bool ApplyCreateLandmark(const CKelmoraID& typeId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                         int mode);
}
