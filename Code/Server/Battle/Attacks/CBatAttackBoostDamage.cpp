/*
 * Gives one unit of the acting side a damage boost, held as one of three status bits. CanTarget
 * admits fighters that can use the boost and carry none of equal or greater strength; Apply then
 * replaces the bit. Apply doesn't repeat those tests, so CanTarget must have accepted the unit
 * beforehand.
 */
#include "Server/Battle/Attacks/CBatAttackBoostDamage.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <algorithm>

namespace
{
// Levels outside 1..3 count as the nearest one, so that a boost never sets
// another status bit.
int BoostLevel(const IAttack* attack)
{
  return attack != nullptr ? std::clamp(attack->GetLevel(), 1, 3) : 1;
}
}

// The traits in order: aims at the own side, no hit roll, no immunity test, offers targets.
CBatAttackBoostDamage::CBatAttackBoostDamage(const CKelmoraID& attackerGroupId,
                                             const CKelmoraID& defenderGroupId,
                                             const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {true, false, false, true})
{
}

bool CBatAttackBoostDamage::CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                                      const CKelmoraID& unitId) const
{
  const IAttack* targetAttack = GetUnitAttack(map, unitId);
  // Only units whose own attack drains or damages gain from a boost; a unit without an attack
  // fails both tests.
  if (!IsAttackClass(targetAttack, LAttackClass::L_DRAIN) &&
      !IsAttackClass(targetAttack, LAttackClass::L_DAMAGE))
  {
    return false;
  }
  if (state->HasUnitStatus(unitId, BattleStatus::Paralysed) ||
      state->HasUnitStatus(unitId, BattleStatus::Petrified) ||
      state->HasUnitStatus(unitId, BattleStatus::Retreating))
  {
    return false;
  }
  const int level = BoostLevel(GetActingAttack(map));
  // The new level must be strictly higher: a unit with Boost2 accepts level 3 only, one with
  // Boost1 accepts 2 or 3, and one with Boost3 accepts nothing.
  if (state->HasUnitStatus(unitId, BattleStatus::Boost3))
  {
    return false;
  }
  if (state->HasUnitStatus(unitId, BattleStatus::Boost2) && level <= 2)
  {
    return false;
  }
  return !state->HasUnitStatus(unitId, BattleStatus::Boost1) || level > 1;
}

void CBatAttackBoostDamage::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                                  CBattleResultList* result)
{
  const BattleStatus boosts[] = {BattleStatus::Boost1, BattleStatus::Boost2, BattleStatus::Boost3};
  // All three bits are cleared first, so that a unit carries one boost at a time and the damage
  // isn't raised twice.
  for (BattleStatus bit : boosts)
  {
    state->SetUnitStatus(unitId, bit, false);
  }
  state->SetUnitStatus(unitId, boosts[BoostLevel(GetActingAttack(map)) - 1], true);
  result->AddEffect(unitId, 0);
}
