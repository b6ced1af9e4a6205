#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// Hit points back for a wounded unit of the own side.
class CBatAttackHeal : public CBatAttack
{
public:
  CBatAttackHeal(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                 const CKelmoraID& actingUnitId);

  bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                 const CKelmoraID& unitId) const override;
  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
