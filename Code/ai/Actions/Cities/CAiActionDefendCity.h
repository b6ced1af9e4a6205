#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A leader assigned to a threatened village goes into it and takes its
// garrison's best units.
class CAiActionDefendCity : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionDefendCity@@"; }
  bool Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
