/*
 * Declares a visitor that tests and then removes one landmark, keeping the plan and list it meets
 * until the removal runs.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed landmark that the plan holds off the map.
class CVisitorEraseLandmark : public CEditorVisitor
{
public:
  CVisitorEraseLandmark(const CKelmoraID& landmarkId, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitLandmarkList(int mode, CKelLandmarkList* landmarks) override;

private:
  bool Change() override;

  CKelmoraID m_landmark;
  // Both pointers are null until their visits gather them, and the visitor does not own them.
  CKelmoraPlan* m_plan = nullptr;
  CKelLandmarkList* m_landmarks = nullptr;
};

bool ApplyEraseLandmark(const CKelmoraID& landmarkId, IKelmoraObjectMap* objectMap, int mode);
}
