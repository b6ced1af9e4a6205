#pragma once

#include "Server/Battle/Attacks/CBatAttackDisable.h"

// The enemy is paralysed until the acting unit's next turn.
class CBatAttackParalyze : public CBatAttackDisable
{
public:
  CBatAttackParalyze(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId,
                     const CKelmoraID& actingUnitId)
      : CBatAttackDisable(attackerGroupId, defenderGroupId, actingUnitId, BattleStatus::Paralysed)
  {
  }
};
