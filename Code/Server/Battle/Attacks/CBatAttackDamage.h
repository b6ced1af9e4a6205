#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// A blow to an enemy, raised by the acting unit's boost and kept within 1..250.
class CBatAttackDamage : public CBatAttack
{
public:
  CBatAttackDamage(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                   const CKelmoraID& actingUnitId);

  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
