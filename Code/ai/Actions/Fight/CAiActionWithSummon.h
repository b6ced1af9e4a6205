#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A summoned stack throws itself at a foreign stack.
class CAiActionWithSummon : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionWithSummon@@"; }
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
