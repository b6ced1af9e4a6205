#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A wounded stack goes to an own city to heal and revive its units.
class CAiActionHealRevive : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionHealRevive@@"; }
  bool Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
