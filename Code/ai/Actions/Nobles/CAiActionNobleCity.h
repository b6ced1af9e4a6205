#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A noble goes to a foreign city to act against it.
class CAiActionNobleCity : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionNobleCity@@"; }
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
