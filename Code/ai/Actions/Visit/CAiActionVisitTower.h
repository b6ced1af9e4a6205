#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A stack buys spells at a mage tower while the player knows fewer than
// the average.
class CAiActionVisitTower : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionVisitTower@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
