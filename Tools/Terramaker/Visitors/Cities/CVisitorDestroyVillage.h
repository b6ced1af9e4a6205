#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

class CKelVillage;

namespace terramaker
{
// Tears down a listed village with its garrison and inventory. Refused
// while it is the mission's target, while a stack stands in it (unless
// asked to pass over it: the check of an erase that removes the stack
// first), and when the scenario counts no city left to take away.
class CVisitorDestroyVillage : public CEditorVisitor
{
public:
  CVisitorDestroyVillage(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap,
                         bool stackLeavesFirst = false);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;
  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  bool Change() override;
  CKelVillage* Village() const;

  CKelmoraID m_village;
  bool m_stackLeavesFirst;
  CScenarioInfo* m_info = nullptr;
  CFortificationList* m_forts = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyDestroyVillage(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap, int mode);
// Whether the village could be torn down once its visiting stack is gone.
bool CanDestroyVillageWithoutStack(const CKelmoraID& villageId, IKelmoraObjectMap* objectMap);
}
