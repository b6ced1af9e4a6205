#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A fighting stack attacks a foreign stack it is likely to beat.
class CAiActionAttackStack : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionAttackStack@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
