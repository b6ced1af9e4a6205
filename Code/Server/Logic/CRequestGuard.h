#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>

class CKelServerLogic;

// The questions a request from a client must pass before its rule runs: a
// client is not trusted, so everything a request names must be the
// sender's, its amounts must lie in 1..9999, and a turn action must come in
// the sender's turn. Computer players inside the server do not pass here.
class CRequestGuard
{
public:
  CRequestGuard(CKelServerLogic* logic, const CKelmoraID& player) noexcept : m_logic(logic), m_player(player)
  {
  }

  const CKelmoraID& GetPlayer() const noexcept { return m_player; }
  // The sender's slot has the turn.
  bool IsTurn() const;
  // The sender's stack.
  bool Stack(const CKelmoraID& stack) const;
  // The sender's city.
  bool City(const CKelmoraID& fortification) const;
  // The sender's stack or city: the owner of a group of units or an
  // inventory.
  bool Holder(const CKelmoraID& holder) const;
  // A unit in that group of the sender's.
  bool UnitIn(const CKelmoraID& unit, const CKelmoraID& holder) const;
  // A unit in any group of the sender's.
  bool Unit(const CKelmoraID& unit) const;
  // Items change hands between two holders of the sender's, or between a
  // bag and a stack of the sender's standing by it.
  bool Exchange(const CKelmoraID& giving, const CKelmoraID& receiving) const;
  // Another player of the scenario.
  bool Other(const CKelmoraID& player) const;
  // An amount of gold or a price: 1..9999.
  static bool Amount(int32_t amount) noexcept;

  // The refusal line of the action, as the action facade writes it; false.
  static bool Refuse(const char* action);

private:
  CKelServerLogic* m_logic;
  CKelmoraID m_player;
};
