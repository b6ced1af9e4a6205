#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

class CKelLandmark;

namespace terramaker
{
// Moves a listed landmark onto plain or water where nothing but itself
// stands.
class CVisitorMoveLandmark : public CEditorVisitor
{
public:
  CVisitorMoveLandmark(const CKelmoraID& landmarkId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitLandmarkList(int mode, CKelLandmarkList* landmarks) override;

private:
  // The landmark's footprint at the new cell; null without the landmark.
  CKelLandmark* Landmark(MapRect* rect) const;

  CKelmoraID m_landmark;
  MapPosition m_cell;
};

bool ApplyMoveLandmark(const CKelmoraID& landmarkId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                       int mode);
}
