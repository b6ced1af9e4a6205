#pragma once

#include "ai/Actions/Base/CAiStackAction.h"

class CAiContext;
class CAiStackPlan;

// A fighting leader's stack attacks a city of no owner or of a foe that it is
// likely to take.
class CAiActionAttackCity : public CAiStackAction
{
public:
  // Adds a candidate for every target the stack may take on.
  static void Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);
  // Whether one of the player's stacks attacked a foe's capital or marched
  // on it this turn or the turn before: the army marches.
  static bool ArmyMarches(const CAiIsometric& manager);

  const char* GetClassName() const override { return ".?AVCAiActionAttackCity@@"; }
  bool PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;
  int Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate) override;

private:
  // Whether the stack, arrived before the city, attacks it now: alone it
  // would take it, or with the player's stacks around it (a siege).
  static bool WouldStrike(const CAiContext& context, const CKelStack& stack, const CAiCandidate& candidate);
};
