/*
 * Drives an enemy off the field or, where it cannot flee, paralyses it. TargetCanFlee decides both
 * the status Apply sets and the answer of MarksEffectSource, so the two follow the same rule.
 */
#include "Server/Battle/Attacks/CBatAttackFear.h"

#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

CBatAttackFear::CBatAttackFear(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                               const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {false, true, true, true})
{
}

bool CBatAttackFear::CanTarget(const IKelmoraObjectMap*, const CBattleState* state,
                               const CKelmoraID& unitId) const
{
  // A unit that already has one of the two outcomes, or is petrified, is refused.
  return !state->HasUnitStatus(unitId, BattleStatus::Retreating) &&
         !state->HasUnitStatus(unitId, BattleStatus::Paralysed) &&
         !state->HasUnitStatus(unitId, BattleStatus::Petrified);
}

bool CBatAttackFear::MarksEffectSource(const IKelmoraObjectMap* map, const CBattleState* state,
                                       const CKelmoraID& unitId) const
{
  // Paralysis has to end with the acting unit's next turn, a retreat does not, so a fleeing target
  // is not held.
  return !TargetCanFlee(map, state, unitId);
}

void CBatAttackFear::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                           CBattleResultList* result)
{
  if (IsImmune(map, state, unitId))
  {
    return;
  }
  result->AddEffect(unitId, 0);
  const bool flees = TargetCanFlee(map, state, unitId);
  state->SetUnitStatus(unitId, flees ? BattleStatus::Retreating : BattleStatus::Paralysed, true);
}
