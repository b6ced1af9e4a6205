#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A leader's stack hires mercenaries into its free places.
class CAiActionHireMercs : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionHireMercs@@"; }
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
