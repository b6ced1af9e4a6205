#include "Scenario/Visitors/Stacks/CVisitorLeaderUpgrade.h"

#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <algorithm>
#include <vector>

CVisitorLeaderUpgrade::CVisitorLeaderUpgrade(const CKelmoraID& stackId, const CKelmoraID& modifierId,
                                             IKelmoraObjectMap* objectMap)
    : CStackVisitor(stackId, objectMap), m_modifierId(modifierId)
{
}

bool CVisitorLeaderUpgrade::Check(const CKelStack& stack) const
{
  const CKelUnit* leader = stack.FindLeader(GetObjectMap());
  std::vector<CKelmoraID> choices;
  return leader != nullptr && stack.GetOwnerId() != nullptr && stack.GetUpgradeCount() > 0 &&
         GetLeaderUpgradeChoices(&choices, *stack.GetLeaderId(), *stack.GetOwnerId(), GetObjectMap()) &&
         std::find(choices.begin(), choices.end(), m_modifierId) != choices.end() &&
         leader->CanAddModifier(m_modifierId);
}

bool CVisitorLeaderUpgrade::Change(CKelStack* stack)
{
  CKelUnit* leader = stack->FindLeader(GetObjectMap());
  return leader != nullptr && leader->AddModifier(this, m_modifierId) &&
         stack->ChangeUpgradeCount(GetObjectMap(), this, false);
}

bool ApplyLeaderUpgrade(const CKelmoraID& stackId, const CKelmoraID& modifierId, IKelmoraObjectMap* objectMap,
                        int mode)
{
  CVisitorLeaderUpgrade visitor(stackId, modifierId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
