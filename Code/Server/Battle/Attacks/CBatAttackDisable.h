#pragma once

#include "Server/Battle/Attacks/CBatAttack.h"
#include "Server/Rules/CBattleState.h"

// What paralysis and petrification share: an enemy that is not held yet is
// held (the status bit of the kind) until the acting unit's next turn.
class CBatAttackDisable : public CBatAttack
{
public:
  CBatAttackDisable(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                    const CKelmoraID& actingUnitId, BattleStatus hold);

  bool CanTarget(const IKelmoraObjectMap* map, const CBattleState* state,
                 const CKelmoraID& unitId) const override;
  bool MarksEffectSource(const IKelmoraObjectMap* map, const CBattleState* state,
                         const CKelmoraID& unitId) const override;
  void Apply(IKelmoraObjectMap* map, CBattleState* state, const CKelmoraID& unitId,
             CBattleResultList* result) override;

private:
  BattleStatus m_hold;
};
