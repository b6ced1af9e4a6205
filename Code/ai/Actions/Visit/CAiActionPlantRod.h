#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A rod planter plants a rod next to a crystal not yet on its race's land.
class CAiActionPlantRod : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionPlantRod@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
