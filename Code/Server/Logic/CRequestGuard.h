#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/NetMsgFields.h"

#include <cstdint>

class CKelServerLogic;

// The questions a request from a client must pass before its rule runs: a
// client is not trusted, so everything a request names must be the
// sender's, its amounts must lie in 1..9999, and a turn action must come in
// the sender's turn. Computer players inside the server do not pass here.
// The guard remembers every object a check asked about: a refused request
// answers its sender with a refresh of them, so that a client that has
// already shown the change on its own copy (a drop) gets the server's state
// back. Checks therefore ask about the objects before the turn. A stack or
// city in an open battle (or in the city, or holding the stack, that
// fights) is held by the battle: no request names it as the sender's until
// the battle ends.
class CRequestGuard
{
public:
  CRequestGuard(CKelServerLogic* logic, const CKelmoraID& player) noexcept : m_logic(logic), m_player(player)
  {
  }

  const CKelmoraID& GetPlayer() const noexcept { return m_player; }
  // The sender's slot has the turn.
  bool IsTurn() const;
  // The sender's stack, not fighting.
  bool Stack(const CKelmoraID& stack) const;
  // The sender's city, not fighting.
  bool City(const CKelmoraID& fortification) const;
  // The sender's stack or city: the owner of a group of units or an
  // inventory.
  bool Holder(const CKelmoraID& holder) const;
  // A unit in that group of the sender's.
  bool UnitIn(const CKelmoraID& unit, const CKelmoraID& holder) const;
  // A unit in any group of the sender's that does not fight.
  bool Unit(const CKelmoraID& unit) const;
  // The sender's stack stands on the object's cell or next to it, as a
  // move onto the object leaves it.
  bool Reaches(const CKelmoraID& stack, const CKelmoraID& object) const;
  // Two holders of the sender's that stand together, so that units and
  // items may pass between them as the screens offer it: one holder, a
  // stack and the city it stands in or stands next to, or two stacks on
  // neighbouring cells outside any city.
  bool Together(const CKelmoraID& first, const CKelmoraID& second) const;
  // Items change hands between two holders of the sender's standing
  // together, or between a bag and a stack of the sender's standing by it.
  bool Exchange(const CKelmoraID& giving, const CKelmoraID& receiving) const;
  // The unit stands in a group of the sender's that stands together with
  // the holder.
  bool UnitBy(const CKelmoraID& unit, const CKelmoraID& holder) const;
  // Another player of the scenario.
  bool Other(const CKelmoraID& player) const;
  // An amount of gold or a price: 1..9999.
  static bool Amount(int32_t amount) noexcept;

  // The request names the object too (an item it moves): remembered like
  // the others; always true.
  bool About(const CKelmoraID& object) const
  {
    Name(object);
    return true;
  }

  // The request spends from the sender's bank or changes the sender's
  // player: it is remembered like the objects; always true.
  bool Bank() const { return About(m_player); }
  // The city the sender's stack stands in, which the client marks busy
  // with it: remembered too; always true.
  bool CityOf(const CKelmoraID& stack) const;
  // The leader of the stack, whose equipment the request changes:
  // remembered too; always true.
  bool LeaderOf(const CKelmoraID& stack) const;

  // The refusal line of the action, as the action facade writes it; false.
  static bool Refuse(const char* action);
  // The objects the checks asked about.
  const NetIdSet& GetNamed() const noexcept { return m_named; }

private:
  void Name(const CKelmoraID& object) const { m_named.Insert(object); }
  // The stack or city fights, or the city it stands in or the stack inside
  // it does.
  bool Fights(const CKelmoraID& holder) const;

  CKelServerLogic* m_logic;
  CKelmoraID m_player;
  mutable NetIdSet m_named;
};
