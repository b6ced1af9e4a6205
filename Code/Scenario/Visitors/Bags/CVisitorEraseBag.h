#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Takes a bag off the map, destroying the items in it. The bag goes in the
// bag list's operation, the later of the two containers it changes.
class CVisitorEraseBag : public CScenarioVisitor
{
public:
  CVisitorEraseBag(const CKelmoraID& bagId, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitBagList(int mode, CKelBagList* bags) override;

private:
  CKelmoraID m_bagId;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyEraseBag(const CKelmoraID& bagId, IKelmoraObjectMap* objectMap, int mode);
