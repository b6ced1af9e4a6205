/*
 * An action that changes nothing: Apply leaves the map, the battle state and the result list as
 * they were.
 */
#include "Server/Battle/Attacks/CBatAttackSkip.h"

CBatAttackSkip::CBatAttackSkip(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                               const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {true, false, false, false})
{
}

void CBatAttackSkip::Apply(IKelmoraObjectMap*, CBattleState*, const CKelmoraID&, CBattleResultList*) {}
