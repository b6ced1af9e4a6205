#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiStackPlan;

// A stack in a city stays there to heal and take the garrison's units.
class CAiActionStayInside : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);

  const char* GetClassName() const override { return ".?AVCAiActionStayInside@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  bool Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
};
