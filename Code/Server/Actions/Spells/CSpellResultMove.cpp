/*
 * Gives the stack on the cell back a percentage of its leader's allowance, and refuses a spell
 * that restores nothing.
 */
#include "Server/Actions/Spells/CSpellResultMove.h"

#include "Data/Modifiers/CPercent.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"

bool CSpellResultMove::Apply()
{
  const CKelmoraID stackId = FindTargetStack();
  const CKelStack* stack = FindObjectAs<CKelStack>(GetMap(), &stackId);
  const CPercent* restore = m_spell.GetRestoreMove();
  if (stack == nullptr || restore == nullptr || restore->Of(100) == 0)
  {
    return false;
  }
  Changed(stackId);
  const int regained = restore->Of(stack->GetLeaderMoveAllowance(GetMap()));
  // The visitor counts movement spent, hence the minus: 50 percent of 20 goes in as -10.
  return ApplyChangeStackMoveAllowance(stackId, -regained, GetMap(), 1);
}
