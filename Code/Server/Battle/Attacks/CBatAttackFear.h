/*
 * Offers fear as a battle action whose lasting effect depends on the target, which is why it
 * answers CanTarget and MarksEffectSource itself besides Apply.
 */
#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"

// An enemy that can flee starts to retreat; one that cannot is paralysed.
class CBatAttackFear : public CBatAttack
{
public:
  CBatAttackFear(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                 const CKelmoraID& actingUnitId);

  bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                 const CKelmoraID& unitId) const override;
  // True for a target that cannot flee, because that one ends up paralysed.
  bool MarksEffectSource(const IKelmoraObjectMap* map, const CBattleState* state,
                         const CKelmoraID& unitId) const override;
  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;
};
