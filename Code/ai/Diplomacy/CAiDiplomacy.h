#pragma once

#include <cstddef>

class CAi;
class CAiContext;
class CCmdProposeAllianceMsg;
class CCmdProposeTradeMsg;
class CKelmoraID;

// The computer player's dealings with the other players: one other player
// a step, breaking alliances gone sour, offering alliances at peace and now
// and then a spell for gold; and the answers to the offers it receives.
class CAiDiplomacy
{
public:
  // The next Step starts a new pass over the player list.
  void Restart() { m_restart = true; }
  // Deals with one player of the list; true once the list is done.
  bool Step(CAi& ai, CAiContext& context);

  static void AnswerAllianceProposal(CAi& ai, CAiContext& context, const CCmdProposeAllianceMsg& proposal);
  static void AnswerTradeProposal(CAi& ai, CAiContext& context, const CCmdProposeTradeMsg& proposal);
  // The chance in per cent of an alliance with the player at the relation.
  static int AllianceChance(const CAiContext& context, const CKelmoraID& other, int relation);
  // The share of the map's counted cells that lie on the player's race
  // terrain, in per cent.
  static int TerrainSharePercent(const CAiContext& context, const CKelmoraID& player);

private:
  void DealWith(CAi& ai, CAiContext& context, const CKelmoraID& other);
  void RandomProposal(CAi& ai, CAiContext& context, const CKelmoraID& other, int relation);
  void ProposeSpellTrade(CAi& ai, CAiContext& context, const CKelmoraID& other, int relation);

  bool m_restart = true;
  std::size_t m_position = 0;
};
