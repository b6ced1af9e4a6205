/*
 * Unpacks the server's question for the side that has to choose; the battle record is read first,
 * and when that fails the offer is left as it was.
 */
#include "Server/Battle/Driver/BattleQuestion.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Server/Battle/Logic/BattleOffer.h"
#include "Server/Rules/CBattleState.h"

bool ReadBattleQuestion(const CCmdBattleChooseActionMsg& question, CBattleState& state, BattleOffer& offer)
{
  if (!state.Read(question.GetState()))
    return false;
  offer.actions.assign(question.GetAllowedActions().begin(), question.GetAllowedActions().end());
  offer.targetGroupId = question.GetTargetGroup();
  offer.targets.assign(question.GetTargets().begin(), question.GetTargets().end());
  return true;
}
