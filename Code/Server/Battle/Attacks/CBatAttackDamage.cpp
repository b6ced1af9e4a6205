/*
 * Strikes one enemy: damage after armour is raised by the acting unit's boost, limited, and taken
 * from the target. The fall is marked only after the hit points have changed, because that check
 * reads them from the scenario.
 */
#include "Server/Battle/Attacks/CBatAttackDamage.h"

#include "Data/Attacks/IAttack.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <algorithm>

namespace
{
constexpr int kMaxDamage = 250;
}

CBatAttackDamage::CBatAttackDamage(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                                   const CKelmoraID& actingUnitId)
    : CBatAttack(attackerGroupId, defenderGroupId, actingUnitId, {false, true, true, true})
{
}

void CBatAttackDamage::Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
                             CBattleResultList* result)
{
  const IAttack* attack = GetActingAttack(map);
  if (attack == nullptr || IsImmune(map, state, unitId))
  {
    return;
  }
  int damage = ComputeAttackDamage(map, *attack, unitId);
  const BattleStatus boosts[] = {BattleStatus::Boost1, BattleStatus::Boost2, BattleStatus::Boost3};
  for (int level = 1; level <= 3; ++level)
  {
    if (state->HasUnitStatus(GetActingUnitId(), boosts[level - 1]))
    {
      // A boost of 25 per cent turns 60 into 60 + 60 * 25 / 100 = 75.
      damage += damage * BattleBoostPercent(level) / 100;
    }
  }
  damage = std::clamp(damage, 1, kMaxDamage);
  const int change = ChangeBattleUnitHp(map, state, unitId, -damage);
  MarkUnitIfKilled(map, state, unitId);
  // The change is negative for a loss, so the sign is turned; the result shows the points really
  // lost, not the damage rolled.
  result->AddEffect(unitId, -change);
}
