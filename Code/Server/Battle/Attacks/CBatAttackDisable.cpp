/*
 * Puts a holding status, chosen by the constructor's caller, on an enemy that isn't already
 * paralysed or petrified. The action rolls to hit and respects immunity, and it reports that its
 * effect source is to be marked.
 */
#include "Server/Battle/Attacks/CBatAttackDisable.h"

#include "Server/Rules/CBattleResultList.h"

CBatAttackDisable::CBatAttackDisable(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                                     const CKelmoraID& actingUnitId, BattleStatus hold)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {false, true, true, true}), m_hold(hold)
{
}

bool CBatAttackDisable::CanTarget(const IKelmoraObjectMap*, const CBattleState* state,
                                  const CKelmoraID& unitId) const
{
  return !state->HasUnitStatus(unitId, BattleStatus::Paralysed) &&
         !state->HasUnitStatus(unitId, BattleStatus::Petrified);
}

bool CBatAttackDisable::MarksEffectSource(const IKelmoraObjectMap*, const CBattleState*,
                                          const CKelmoraID&) const
{
  return true;
}

void CBatAttackDisable::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                              CBattleResultList* result)
{
  // Tested before anything is written, so an immune unit keeps its retreat and gets no entry in
  // the result.
  if (IsImmune(map, state, unitId))
  {
    return;
  }
  result->AddEffect(unitId, 0);
  // A held unit loses the retreat it had begun.
  state->SetUnitStatus(unitId, BattleStatus::Retreating, false);
  state->SetUnitStatus(unitId, m_hold, true);
}
