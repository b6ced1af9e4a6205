/*
 * Runs the computer player's diplomacy, one other player per Step, and answers proposals sent to
 * it. Step walks the player list by index; DealWith then breaks, offers or leaves an alliance and
 * may follow with a spell trade. Offers in both directions use the same AllianceChance, so the
 * player accepts by the odds at which it proposes. The waiting flag in CAi is checked before a
 * proposal and set with it, which keeps a second offer from going out while one is pending.
 */
#include "ai/Diplomacy/CAiDiplomacy.h"

#include "Base/Random.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/MapTerrain.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Relations.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Player/CAi.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
std::vector<CKelmoraID> PlayerIds(const IKelmoraObjectMap* map)
{
  std::vector<CKelmoraID> ids;
  if (const CKelPlayerList* players = GetPlayerList(map))
  {
    for (const CKelmoraID& id : *players)
    {
      ids.push_back(id);
    }
  }
  return ids;
}

const char* NameOf(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const CKelPlayer* found = FindObjectAs<CKelPlayer>(map, &player);
  return found != nullptr ? found->GetName() : "";
}
}

bool CAiDiplomacy::Step(CAi& ai, CAiContext& context)
{
  const std::vector<CKelmoraID> players = PlayerIds(context.map);
  // The restart is carried out here, so calling Restart in the middle of a pass drops the players
  // not yet dealt with and begins again at the first.
  if (m_restart)
  {
    m_position = 0;
    m_restart = false;
  }
  // The player's own entry still uses up a step. The bounds test covers an empty list and calls
  // made after the pass has ended; both return true without dealing with anyone.
  if (m_position < players.size() && !(players[m_position] == context.player))
  {
    DealWith(ai, context, players[m_position]);
  }
  ++m_position;
  return m_position >= players.size();
}

void CAiDiplomacy::DealWith(CAi& ai, CAiContext& context, const CKelmoraID& other)
{
  const int relation = GetPlayersRelation(context.map, context.player, other);
  if (ArePlayersAllied(context.map, &context.player, &other))
  {
    // An alliance lasts only while the relation is at peace level; anything lower ends it.
    if (!IsRelationPeace(relation))
    {
      context.actions->BreakAlliance(context.player, other);
      ai.SendAiMessage(other, LAiMsgCategory::L_AI_BREAK_ALLIANCE);
      context.logs->Write("\n\tJust broke alliance with %s", NameOf(context.map, other));
    }
  }
  else if (!ai.IsWaitingForAnswer())
  {
    if (IsRelationWar(relation) && context.turn == 1)
    {
      ai.SendAiMessage(other, LAiMsgCategory::L_HATE_MESSAGE);
    }
    else if (IsRelationPeace(relation) && Random(100) < AllianceChance(context, other, relation))
    {
      ai.SendAiMessage(other, LAiMsgCategory::L_AI_OFFERS_ALLIANCE);
      ai.SetWaitingForAnswer();
      context.actions->ProposeAlliance(context.player, other);
      context.logs->Write("\n\tJust asked %s for alliance.", NameOf(context.map, other));
    }
  }
  // Uses the relation read at the start. After a broken alliance it is below peace, so no trade
  // offer follows the break.
  RandomProposal(ai, context, other, relation);
}

int CAiDiplomacy::AllianceChance(const CAiContext& context, const CKelmoraID& other, int relation)
{
  if (relation >= 90 && context.turn == 1)
  {
    return 100;
  }
  // The larger the other player's share of the land, the less welcome it is as an ally. A relation
  // of 80 and a share of 25 per cent give 80 - 10 - 25 = 45; a result under 5 is raised to 5, so a
  // chance remains even then.
  return std::max(relation - 10 - TerrainSharePercent(context, other), 5);
}

int CAiDiplomacy::TerrainSharePercent(const CAiContext& context, const CKelmoraID& player)
{
  const CKelmoraMap* map = GetKelmoraMap(context.map);
  const LRaceCategory* race = GetPlayerRaceCategory(player, context.map);
  TerrainCounts counts;
  int total = 0;
  // A total of zero is turned away here because it is the divisor below. Without a map, race or
  // count the share is 0 and does not lower the alliance chance.
  if (map == nullptr || race == nullptr || !map->CountTerrainCells(&counts, &total, context.map) ||
      total <= 0)
  {
    return 0;
  }
  const auto found = counts.find(RaceToTerrain(*race));
  const int cells = found != counts.end() ? found->second : 0;
  // The cast to double avoids integer division, and the result is cut to whole per cent: 30 of 120
  // cells give 25, 1 of 3 gives 33.
  return static_cast<int>(static_cast<double>(cells) / total * 100.0);
}

void CAiDiplomacy::RandomProposal(CAi& ai, CAiContext& context, const CKelmoraID& other, int relation)
{
  // The chance is a fifth of the relation, cut to a whole number: a relation of 72 gives 14.4 and
  // thus 14 in 100. The draw below then lets about one in three of these through.
  if (!IsRelationPeace(relation) || Random(100) >= static_cast<int>(relation * 0.01 * 20))
  {
    return;
  }
  // The item trade and the gold gift ask for war between the two while a
  // random proposal comes only at peace: of the three, only the spell
  // trade can happen.
  if (Random(3) == 1)
  {
    ProposeSpellTrade(ai, context, other, relation);
  }
}

// Offers at most one spell and returns right after proposing it. The shuffle varies which one,
// since the set would otherwise give the same order each time.
void CAiDiplomacy::ProposeSpellTrade(CAi& ai, CAiContext& context, const CKelmoraID& other, int relation)
{
  std::set<CKelmoraID> transferable;
  const CCapital* capital = GetPlayerCapital(context.player, context.map);
  if (ai.IsWaitingForAnswer() || IsRelationWar(relation) || capital == nullptr ||
      !GetTransferableSpells(context.map, context.player, &other, &transferable))
  {
    return;
  }
  std::vector<CKelmoraID> spells(transferable.begin(), transferable.end());
  for (std::size_t i = spells.size(); i > 1; --i)
  {
    std::swap(spells[i - 1], spells[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
  }
  for (const CKelmoraID& id : spells)
  {
    const TStrategicSpell* spell = GetGlobalSpell(id);
    // Spells of level 3 and above are kept back; if only such spells are transferable, no offer is
    // made.
    if (spell == nullptr || spell->GetLevel() >= 3)
    {
      continue;
    }
    const int gold = spell->GetBuyCost() != nullptr ? spell->GetBuyCost()->Get(0) : 0;
    // The relation is added to the gold price: a spell costing 200 at a relation of 80 is offered
    // for 280. A spell without a buy cost is priced at the relation alone.
    context.actions->ProposeTrade(context.player, other, id, *capital->GetId(), gold + relation);
    context.logs->Write("\n\tJust proposed %s for a spell.", spell->GetName());
    ai.SetWaitingForAnswer();
    return;
  }
}

void CAiDiplomacy::AnswerAllianceProposal(CAi& ai, CAiContext& context,
                                          const CCmdProposeAllianceMsg& proposal)
{
  (void)ai;
  const CKelmoraID proposer = proposal.GetProposer();
  const int relation = GetPlayersRelation(context.map, proposer, proposal.GetOther());
  const bool accept = Random(100) < AllianceChance(context, proposer, relation);
  context.logs->Write(accept ? "\n\t%s just asked for an alliance and I accepted."
                             : "\n\t%s just asked for an alliance and I refused.",
                      NameOf(context.map, proposer));
  context.actions->AcceptAlliance(context.player, proposer, accept);
}

void CAiDiplomacy::AnswerTradeProposal(CAi& ai, CAiContext& context, const CCmdProposeTradeMsg& proposal)
{
  int value = 0;
  const CKelmoraID object = proposal.GetObject();
  if (const TStrategicSpell* spell = GetGlobalSpell(object))
  {
    // A spell is valued at its gold cost times its level plus one, so level 2 at 100 gold counts
    // as 300.
    value = (spell->GetLevel() + 1) * (spell->GetBuyCost() != nullptr ? spell->GetBuyCost()->Get(0) : 0);
  }
  else if (const CKelItem* item = FindObjectAs<CKelItem>(context.map, &object))
  {
    const IItem* type = item->GetItemType() != nullptr ? GetGlobalItem(*item->GetItemType()) : nullptr;
    value = type != nullptr && type->GetValue() != nullptr ? type->GetValue()->Get(0) : 0;
  }
  // The value is held against the gold in the bank, and an exact match is enough. An object that
  // is neither a known spell nor an item keeps the value 0.
  const bool accept = PlayerBank(context).Get(0) >= value;
  context.actions->AcceptTrade(context.player, proposal.GetSeller(), object, proposal.GetHolder(),
                               proposal.GetPrice(), accept);
  if (!accept)
  {
    ai.SendAiMessage(proposal.GetSeller(), LAiMsgCategory::L_NO_GOLD);
  }
}
