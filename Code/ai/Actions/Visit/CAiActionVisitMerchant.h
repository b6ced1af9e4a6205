#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A leader's stack buys items at a merchant.
class CAiActionVisitMerchant : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionVisitMerchant@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
