#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed ruin with its guards and its prize item off the map;
// refused while it is the mission's target.
class CVisitorEraseRuin : public CEditorVisitor
{
public:
  CVisitorEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitRuinList(int mode, CKelRuinList* ruins) override;
  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  bool Change() override;

  CKelmoraID m_ruin;
  CKelmoraPlan* m_plan = nullptr;
  CKelRuinList* m_ruins = nullptr;
  CKelItemList* m_items = nullptr;
};

bool ApplyEraseRuin(const CKelmoraID& ruinId, IKelmoraObjectMap* objectMap, int mode);
}
