/*
 * Moves a stack up to the one that context.blocking ranks first. The candidate has a fixed
 * priority instead of a score, and when no path leads to the blocker, planning turns to the stack
 * found at the path's end.
 */
#include "ai/Actions/Fight/CAiActionMoveCloseTo.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CStackMovePath.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

namespace
{
constexpr int kMoveCloseToPriority = 150;
}

void CAiActionMoveCloseTo::Evaluate(CAiIsometric& manager, CKelStack& /*stack*/, CAiStackPlan& plan)
{
  const CAiContext& context = manager.Context();
  const std::optional<CKelmoraID> first = context.blocking.First();
  // With no blocker recorded, or one no longer on the map, no candidate is added.
  const CKelStack* blocker = first ? FindObjectAs<CKelStack>(context.map, &*first) : nullptr;
  if (blocker != nullptr)
  {
    plan.AddCandidate(new CAiActionMoveCloseTo, *first, *blocker->GetPosition(), kMoveCloseToPriority);
  }
}

bool CAiActionMoveCloseTo::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  // Only a failed search that still left a path object goes on, because its end object is read
  // next.
  if (ComputePath(manager, stack, candidate.targetCell) != kNoPath || GetPath() == nullptr)
  {
    return true;
  }
  const CKelStack* met = FindObjectAs<CKelStack>(manager.Context().map, GetPath()->GetEndObject());
  if (met != nullptr)
  {
    ComputePath(manager, stack, *met->GetPosition());
  }
  return true;
}

bool CAiActionMoveCloseTo::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  MoveAlongPath(manager.Context(), stack, candidate.targetCell, nullptr, true);
  return true;
}

int CAiActionMoveCloseTo::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  const int outcome = ArrivedNextTo(manager, stack, candidate);
  // Relies on the numeric order of the outcomes: kArrived and those below it end as kCompleted,
  // higher ones pass through.
  return outcome <= kArrived ? kCompleted : outcome;
}
