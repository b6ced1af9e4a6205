/*
 * Sets up a battle between the noble's stack and the target in which the two leaders alone take
 * part, refreshes both stacks for the players and starts it. The battle decides the outcome, so
 * nothing goes into the caller's changed set.
 */
#include "Server/Actions/Nobles/CNobleActionResultDuel.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"

namespace
{
// False for an object that is not a stack or has no leader, so its units all sit the duel out.
bool IsLeaderOf(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& unit)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  return stack != nullptr && stack->GetLeaderId() != nullptr && *stack->GetLeaderId() == unit;
}
}

bool CNobleActionResultDuel::Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
                                   ChangedIds* /*changed*/)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  CBattleState state(map, noble, target);
  for (const BattleUnitEntry& entry : state.GetUnitEntries())
  {
    if (!IsLeaderOf(map, noble, entry.unitId) && !IsLeaderOf(map, target, entry.unitId))
    {
      state.SetUnitStatus(entry.unitId, BattleStatus::NotTakingPart, true);
    }
  }
  ChangedIds both;
  both.Insert(noble);
  both.Insert(target);
  logic->SendRefresh(both, 0);
  StartBattle(logic, state);
  return true;
}
