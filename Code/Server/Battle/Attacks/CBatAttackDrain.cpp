/*
 * Strikes an enemy and heals the acting unit by half of the loss that ChangeBattleUnitHp answers,
 * not of the damage computed beforehand.
 */
#include "Server/Battle/Attacks/CBatAttackDrain.h"

#include "Data/Attacks/IAttack.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Rules/CBattleResultList.h"

CBatAttackDrain::CBatAttackDrain(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                                 const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {false, true, true, true})
{
}

void CBatAttackDrain::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                            CBattleResultList* result)
{
  const IAttack* attack = GetActingAttack(map);
  if (attack == nullptr || IsImmune(map, state, unitId))
  {
    return;
  }
  // The answer is negative for a loss, so the minus turns it round: -25 gives lost 25, and the
  // acting unit is given 25 / 2 = 12, rounded down.
  const int lost = -ChangeBattleUnitHp(map, state, unitId, -ComputeAttackDamage(map, *attack, unitId));
  MarkUnitIfKilled(map, state, unitId);
  const int gained = ChangeBattleUnitHp(map, state, GetActingUnitId(), lost / 2);
  result->AddEffect(unitId, lost);
  result->AddEffect(GetActingUnitId(), gained);
}
