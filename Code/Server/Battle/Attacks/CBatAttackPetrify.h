#pragma once

#include "Server/Battle/Attacks/CBatAttackDisable.h"

// The enemy is turned to stone until the acting unit's next turn.
class CBatAttackPetrify : public CBatAttackDisable
{
public:
  CBatAttackPetrify(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                    const CKelmoraID& actingUnitId)
      : CBatAttackDisable(attackerGroupId, defenderGroupId, actingUnitId, BattleStatus::Petrified)
  {
  }
};
