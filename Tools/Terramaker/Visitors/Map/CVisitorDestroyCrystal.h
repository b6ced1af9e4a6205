/*
 * Declares a visitor that tests and then removes one crystal, keeping the plan and list it meets
 * until the removal runs.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed crystal that the plan holds off the map.
class CVisitorDestroyCrystal : public CEditorVisitor
{
public:
  CVisitorDestroyCrystal(const CKelmoraID& crystalId, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitCrystalList(int mode, CKelCrystalList* crystals) override;

private:
  bool Change() override;

  CKelmoraID m_crystal;
  // Both pointers are null until their visits gather them, and the visitor does not own them.
  CKelmoraPlan* m_plan = nullptr;
  CKelCrystalList* m_crystals = nullptr;
};

bool ApplyDestroyCrystal(const CKelmoraID& crystalId, IKelmoraObjectMap* objectMap, int mode);
}
