/*
 * Gives a turn without effect the same interface as the other actions, so callers can apply it
 * without a special case.
 */
#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// The unit waits (defends) for this turn.
class CBatAttackSkip : public CBatAttack
{
public:
  CBatAttackSkip(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                 const CKelmoraID& actingUnitId);

  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
