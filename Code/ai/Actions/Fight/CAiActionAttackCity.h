#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A fighting leader's stack attacks a city of no owner or of a foe that it is
// likely to take.
class CAiActionAttackCity : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionAttackCity@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
