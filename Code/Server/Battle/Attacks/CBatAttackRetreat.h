#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// The unit starts to retreat: it leaves the field on its next turn.
class CBatAttackRetreat : public CBatAttack
{
public:
  CBatAttackRetreat(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                    const CKelmoraID& actingUnitId);

  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
