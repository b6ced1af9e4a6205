#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Breaks a listed rod that stands in the plan: it leaves the rod list, the
// plan and the object map, at once in the rod list's operation, the later of
// its two containers.
class CVisitorDestroyRod : public CScenarioVisitor
{
public:
  CVisitorDestroyRod(const CKelmoraID& rodId, IKelmoraObjectMap* objectMap);

  bool VisitRodList(int mode, CKelRodList* rods) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  CKelmoraID m_rodId;
  CKelmoraPlan* m_plan = nullptr;
  CKelRodList* m_rods = nullptr;
};

bool ApplyDestroyRod(const CKelmoraID& rodId, IKelmoraObjectMap* objectMap, int mode);
