#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgradeCount.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorLeaderUpgradeCount::CVisitorLeaderUpgradeCount(const CKelmoraID& stackId, int count,
                                                       IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap), m_count(count)
{
}

bool CVisitorLeaderUpgradeCount::Check(const CKelStack& stack) const
{
  return m_count >= 0 && m_count <= kMaxCount && m_count != stack.GetUpgradeCount() &&
         stack.GetLeaderId() != nullptr && stack.GetOwnerId() != nullptr;
}

bool CVisitorLeaderUpgradeCount::Change(CKelStack* stack)
{
  const bool up = stack->GetUpgradeCount() < m_count;
  while (stack->GetUpgradeCount() != m_count)
  {
    if (!stack->ChangeUpgradeCount(GetObjectMap(), this, up))
    {
      return false;
    }
  }
  return true;
}

bool ApplyLeaderUpgradeCount(const CKelmoraID& stackId, int count, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorLeaderUpgradeCount visitor(stackId, count, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
