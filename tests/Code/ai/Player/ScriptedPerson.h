#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Ai/CEndTurnBot.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class CFortification;
class CKelStack;
class CServerActions;
class IKelmoraObjectMap;

namespace zvtest
{
// A person's play of a skirmish, through the requests a person's screens
// send: the lord's company, and the companies of the leaders hired once
// the gold allows, fill their ranks in a city, take the villages on the
// way to the foe, heal and revive in the nearest city of their own, and
// once grown (full ranks of units that won their battles) march on the
// foe's capital together and storm it when together they would take it,
// reckoning its defence higher after each storm lost there; a company never
// walks into a capital unreckoned. While a foe's stack near the capital
// could take it, the person hires defenders into its garrison and a
// company near home goes back. Battles are fought with the battle AI's
// choices, as a careful person would. Server thread only.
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
  // The companies still standing, the lord's first.
  std::vector<const CKelStack*> Companies() const;
  // Heals, revives and hires while the company stands in a city of ours.
  void CareInCity(const CKelStack& company);
  void Hire(const CKelStack& company);
  // A new company in the capital when it stands empty and the gold
  // allows a leader and some of his ranks.
  void HireLeader();
  // Builds the healers' house first, then what raises the companies' units.
  void Build();
  bool IsGrown(const CKelStack& company) const;
  bool IsWorn(const CKelStack& company) const;
  bool HasDead(const CKelStack& company) const;
  // The chance of the companies fit to fight, together, against the city.
  double ArmyChance(const CFortification& city) const;
  // How the companies fit to fight within reach cells of the city stand
  // against its defence, as the battles before it have borne the
  // reckoning out: 1 is an even chance on the computer players' scale, 2
  // a sure win.
  double ForceRatio(const CFortification& city, int reach) const;
  // The best chance a foe's stack near our capital has against it.
  double CapitalThreat() const;
  // Hires defenders into the capital's garrison while a foe stands near
  // it with a chance.
  void DefendCapital();
  // The capital the companies march on.
  const CFortification* FoeCapital() const;
  // Our city nearest to the company, where it heals and hires.
  const CFortification* NearestOwnCity(const CKelStack& company) const;
  // The city the company goes for now: a city of ours, a village, the
  // foe's capital.
  const CFortification* Target(const CKelStack& company) const;
  // One walk towards the city and, standing before it, an attack or the
  // way in; false when nothing more can be done this turn.
  bool Advance(const CKelStack& company, const CFortification& city);
  // The walk towards the cell; with stopBefore, one cell short of it.
  bool Walk(const CKelStack& company, const MapPosition& cell, bool stopBefore = false);

  IKelmoraObjectMap* m_map;
  std::function<std::optional<CKelmoraID>()> m_foe;
  bool m_turnBegun = false;
  bool m_caredFor = false;
  int m_turn = 0;
  int m_battles = 0;
  std::vector<CKelmoraID> m_companies;
  // Per company: its moves this turn, the battles it won.
  std::map<CKelmoraID, int> m_moves;
  std::map<CKelmoraID, int> m_wins;
  // The city each company went for last.
  std::map<CKelmoraID, CKelmoraID> m_targets;
  // The company storming a capital now, and the capital.
  std::optional<std::pair<CKelmoraID, CKelmoraID>> m_storm;
  // Per capital stormed in vain: how much stronger its defence proved than
  // reckoned.
  std::map<CKelmoraID, double> m_respect;
  // A foe stood near our capital with a chance when the turn began.
  bool m_threatened = false;
};
}
