#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A wounded stack buys healing and reviving potions at a mission.
class CAiActionVisitTemple : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionVisitTemple@@"; }
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
