#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Takes a stack out of the game without a trace: out of the plan and its
// city, its units and items destroyed, out of the list and the map. The
// mission's target stays. The stack goes in the stack list's operation, the
// later of the two containers it changes.
class CVisitorEraseStack : public CScenarioVisitor
{
public:
  CVisitorEraseStack(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  CKelmoraID m_stackId;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyEraseStack(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap, int mode);
