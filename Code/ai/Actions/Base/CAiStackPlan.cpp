/*
 * Keeps the scored candidates of one stack and works them off from the top: RunTopCandidate
 * advances the first one by a step and drops it once its action is done. The candidates all point
 * to the plan's own budget, so what one spends the next no longer has, and they must not outlive
 * the plan.
 */
#include "ai/Actions/Base/CAiStackPlan.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/CAiStackAction.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

void CAiStackPlan::AddCandidate(CAiStackAction* action, const CKelmoraID& targetId,
                                const MapPosition& targetCell, int priority)
{
  // Ownership is taken before the test, so a rejected action is deleted on return.
  std::shared_ptr<CAiStackAction> owned(action);
  if (priority == kRejected)
  {
    return;
  }
  // A multimap puts an equal key after the ones already there.
  m_candidates.insert({priority, CAiCandidate{std::move(owned), targetId, targetCell, priority, &m_budget}});
}

void CAiStackPlan::Reset(const CKelmoraID& stackId)
{
  m_stackId = stackId;
  m_candidates.clear();
}

CAiCandidate* CAiStackPlan::TopCandidate()
{
  return m_candidates.empty() ? nullptr : &m_candidates.begin()->second;
}

bool CAiStackPlan::RunTopCandidate(CAiIsometric& manager)
{
  CKelStack* stack = FindObjectAs<CKelStack>(manager.Context().map, &m_stackId);
  if (stack == nullptr || m_candidates.empty())
  {
    return true;
  }
  CAiCandidate& top = m_candidates.begin()->second;
  // The copy holds the action throughout Advance. The erase below takes whatever is first, so
  // Advance must leave this candidate on top.
  const std::shared_ptr<CAiStackAction> action = top.action;
  const bool done = action->Advance(manager, *stack, top);
  if (done)
  {
    m_candidates.erase(m_candidates.begin());
  }
  return done;
}
