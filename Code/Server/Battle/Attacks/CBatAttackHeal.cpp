/*
 * Restores hit points to a unit below its full count: CanTarget compares the unit's present points
 * with those of its soldier type, and Apply adds the heal quantity of the acting unit's attack.
 */
#include "Server/Battle/Attacks/CBatAttackHeal.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/UnitLookups.h"

CBatAttackHeal::CBatAttackHeal(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                               const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {true, false, false, true})
{
}

bool CBatAttackHeal::CanTarget(const IKelmoraObjectMap* map, const CBattleState*,
                               const CKelmoraID& unitId) const
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  // A unit at 40 of 40 is refused, one at 39 is accepted; without soldier data there is no limit
  // to compare with, so the answer is false.
  return soldier != nullptr && unit->GetHp() < soldier->GetHitPoints();
}

void CBatAttackHeal::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                           CBattleResultList* result)
{
  const IAttack* attack = GetActingAttack(map);
  if (attack == nullptr)
  {
    return;
  }
  result->AddEffect(unitId, ChangeBattleUnitHp(map, state, unitId, attack->GetQtyHeal()));
}
