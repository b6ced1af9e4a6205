#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// The unit gives up for its whole side: every unit of its group falls.
class CBatAttackSurrender : public CBatAttack
{
public:
  CBatAttackSurrender(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                      const CKelmoraID& actingUnitId);

  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
