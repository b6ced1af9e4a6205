/*
 * Sets the Retreating status on the acting unit itself; the unit id passed to Apply is ignored,
 * and neither the map nor the result list is touched.
 */
#include "Server/Battle/Attacks/CBatAttackRetreat.h"

#include "Server/Rules/CBattleState.h"

CBatAttackRetreat::CBatAttackRetreat(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                                     const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {true, false, false, false})
{
}

void CBatAttackRetreat::Apply(IKelmoraObjectMap*, CBattleState* state, const CKelmoraID&, CBattleResultList*)
{
  state->SetUnitStatus(GetActingUnitId(), BattleStatus::Retreating, true);
}
