#pragma once

#include "Server/Battle/Results/IBattleResult.h"

// The battle's side of a ruin defended by its guards.
class CBattleResultRuin : public IBattleResult
{
public:
  using IBattleResult::IBattleResult;

  bool PrepareBattle(CKelServerLogic* logic, CBattleState* state) override;
  bool FinishBattle(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state) override;
  bool ResolveOutcome(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state) override;
};
