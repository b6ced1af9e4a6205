#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Ai/CEndTurnBot.h"

#include <functional>
#include <optional>

class CFortification;
class CKelStack;
class CServerActions;
class IKelmoraObjectMap;

namespace zvtest
{
// A person's play of a skirmish, through the requests a person's screens
// send: the lord's company fills its ranks in the capital, takes the
// villages nearest to it one by one, goes home to heal and revive, and once
// grown (full ranks of units that won their battles) marches on the foe's
// capital. Battles are fought with the battle AI's choices, as a careful
// person would. Server thread only.
class ScriptedPerson : public CEndTurnBot
{
public:
  ScriptedPerson(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                 std::function<std::optional<CKelmoraID>()> foe);

  void BeginTurn(int turn) override;
  bool Step() override;
  bool WantsCommand(int type) const override;
  void OnCommand(const CCommandMsg& command) override;

private:
  const CKelStack* Company() const;
  // Heals, revives and hires while the company stands in the capital.
  void CareAtHome(const CKelStack& company);
  void Hire(const CKelStack& company);
  // Builds the healers' house first, then what raises the company's units.
  void Build();
  bool IsGrown(const CKelStack& company) const;
  bool IsWorn(const CKelStack& company) const;
  bool HasDead(const CKelStack& company) const;
  // The city the company goes for now: home, a village, the foe's capital.
  const CFortification* Target(const CKelStack& company) const;
  // One walk towards the city and, standing before it, an attack or the
  // way in; false when nothing more can be done this turn.
  bool Advance(const CKelStack& company, const CFortification& city);
  bool Walk(const CKelStack& company, const MapPosition& cell);

  IKelmoraObjectMap* m_map;
  std::function<std::optional<CKelmoraID>()> m_foe;
  bool m_turnBegun = false;
  int m_turn = 0;
  int m_moves = 0;
  int m_battles = 0;
  std::optional<CKelmoraID> m_company;
  int m_wins = 0;
};
}
