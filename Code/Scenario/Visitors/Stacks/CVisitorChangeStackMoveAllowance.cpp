#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <algorithm>

CVisitorChangeStackMoveAllowance::CVisitorChangeStackMoveAllowance(const CKelmoraID& stackId, int pointsSpent,
                                                                   IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap), m_pointsSpent(pointsSpent)
{
}

bool CVisitorChangeStackMoveAllowance::Check(const CKelStack& stack) const
{
  return stack.FindLeaderType(GetObjectMap()) != nullptr;
}

bool CVisitorChangeStackMoveAllowance::Change(CKelStack* stack)
{
  // No stack holds more than the largest allowance, so a larger count
  // changes nothing more and cannot overflow.
  const int spent = std::clamp(m_pointsSpent, -kMaxPoints, kMaxPoints);
  return stack->ChangeMovement(GetObjectMap(), -spent);
}

bool ApplyChangeStackMoveAllowance(const CKelmoraID& stackId, int pointsSpent, IKelmoraObjectMap* objectMap,
                                   int mode)
{
  CVisitorChangeStackMoveAllowance visitor(stackId, pointsSpent, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
