/*
 * Builds the battle state for both sides from the scenario map and returns StartBattle's answer.
 */
#include "Server/Actions/BattleStart.h"

#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"

bool BeginBattle(CKelServerLogic* logic, const CKelmoraID& attacker, const CKelmoraID& defender)
{
  return StartBattle(logic, CBattleState(logic->GetScenarioMap(), attacker, defender));
}
