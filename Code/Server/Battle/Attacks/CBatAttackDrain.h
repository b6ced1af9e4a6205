#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// A blow to an enemy whose loss half heals the acting unit.
class CBatAttackDrain : public CBatAttack
{
public:
  CBatAttackDrain(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                  const CKelmoraID& actingUnitId);

  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
