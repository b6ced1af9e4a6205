#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A noble goes to a foreign stack to act against it.
class CAiActionNobleStack : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionNobleStack@@"; }
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
