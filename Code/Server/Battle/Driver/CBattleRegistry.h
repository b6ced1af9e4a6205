#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Server/Battle/Logic/BattleOffer.h"
#include "Server/Rules/CBattleState.h"

#include <list>

// A battle the server runs: its own record, and the choice it asked a
// player for while it waits for the answer.
struct OpenBattle
{
  CBattleState state;
  bool awaiting = false;
  // The player asked, the unit to act, what it was offered and the record
  // the question carried.
  CKelmoraID addressee;
  CKelmoraID actingUnit;
  BattleOffer offer;
  CBattleStateBlock askedRecord;
};

// The server's open battles. Each battle is known by its two groups; a
// group takes part in at most one. Answers from players are checked against
// the kept question, never trusted for the record itself.
class CBattleRegistry
{
public:
  // A new battle over the record; null when either group is in a battle.
  OpenBattle* Open(const CBattleState& state);
  OpenBattle* Find(const CKelmoraID& attackerGroupId, const CKelmoraID& defenderGroupId);
  // Whether the stack, city or ruin fights in an open battle.
  bool IsInBattle(const CKelmoraID& groupId) const;
  // Forgets the battle; the pointer is no longer valid afterwards.
  void Close(const OpenBattle* battle);
  int GetCount() const { return static_cast<int>(m_battles.size()); }
  const std::list<OpenBattle>& GetOpen() const { return m_battles; }

private:
  std::list<OpenBattle> m_battles;
};
