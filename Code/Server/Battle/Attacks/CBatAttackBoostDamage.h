#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// Raises the damage of a fighter of the own side until it has acted; a boost only
// replaces a weaker one.
class CBatAttackBoostDamage : public CBatAttack
{
public:
  CBatAttackBoostDamage(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                        const CKelmoraID& actingUnitId);

  bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                 const CKelmoraID& unitId) const override;
  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
