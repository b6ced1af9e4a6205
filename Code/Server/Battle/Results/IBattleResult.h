#pragma once

#include "Base/CKelmoraID.h"

class CBatLogic;
class CBattleState;
class CKelServerLogic;

// What a battle does to one participant (the attacking stack, or the
// defending stack, city or ruin): before it starts, when it ends, and the
// outcome it leaves on the map.
class IBattleResult
{
public:
  explicit IBattleResult(const CKelmoraID& participantId) : m_participantId(participantId) {}
  virtual ~IBattleResult() = default;
  IBattleResult(const IBattleResult&) = delete;
  IBattleResult& operator=(const IBattleResult&) = delete;

  virtual bool PrepareBattle(CKelServerLogic* logic, CBattleState* state) = 0;
  virtual bool FinishBattle(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state) = 0;
  virtual bool ResolveOutcome(CKelServerLogic* logic, CBatLogic& rules, CBattleState* state) = 0;

  const CKelmoraID& GetParticipantId() const { return m_participantId; }

private:
  CKelmoraID m_participantId;
};
