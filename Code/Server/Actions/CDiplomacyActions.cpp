/*
 * Carries out gifts of gold, trades of spells and items, and alliances between two players. Gifts
 * take effect at once. Trades and alliances need two steps: a proposal is stored in m_trades or
 * m_alliances and sent to the other side, and the answer must find that stored offer and use it up
 * before anything happens. Because the scenario may change between the two steps, CarryOutTrade
 * repeats the trade tests. Changed objects are gathered in a set and refreshed at the end.
 */
#include "Server/Actions/CDiplomacyActions.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdAcceptAllianceMsg.h"
#include "Client/Commands/CCmdBreakAllianceMsg.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Players/CVisitorPlayerBrAlliance.h"
#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Relations.h"
#include "Server/Rules/SpellChoices.h"

#include <algorithm>
#include <set>

namespace
{
constexpr int kGold = 0;
// The identifier type of the game's spells.
constexpr int kSpellIdType = 4;

bool IsSpell(const CKelmoraID& object)
{
  return object.GetType() == kSpellIdType;
}

bool KnowsSpell(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& spell)
{
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(FindPlayer(map, player), map);
  return known != nullptr && known->Contains(spell);
}

int32_t Gold(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const CKelPlayer* owner = FindPlayer(map, player);
  return owner != nullptr ? owner->GetBank().Get(kGold) : 0;
}

// The player's gold becomes the value, kept in 0..9999.
bool SetGold(IKelmoraObjectMap* map, const CKelmoraID& player, int32_t gold)
{
  const CKelPlayer* owner = FindPlayer(map, player);
  if (owner == nullptr)
  {
    return false;
  }
  CCurrency bank = owner->GetBank();
  // The cut is silent: a value of 10050 is stored as 9999 and the call can still succeed.
  bank.Set(kGold, std::clamp<int32_t>(gold, 0, CDiplomacyActions::kMaxAmount));
  return ApplyChangePlayerBank(player, bank, map, 1);
}

bool IsWar(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  return IsRelationWar(GetPlayersRelation(map, a, b));
}

bool AreAllied(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  const CKelPlayer* first = FindPlayer(map, a);
  const CKelPlayer* second = FindPlayer(map, b);
  // Alliances are recorded between races, not player identifiers, so both players must exist and
  // have a race; otherwise they count as not allied.
  return diplomacy != nullptr && first != nullptr && second != nullptr &&
         first->GetRaceCategory() != nullptr && second->GetRaceCategory() != nullptr &&
         diplomacy->IsAlliance(*first->GetRaceCategory(), *second->GetRaceCategory());
}

bool AreDistinctPlayers(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  // Callers lean on this test: once it passes, both players are known to exist.
  return !(a == b) && FindPlayer(map, a) != nullptr && FindPlayer(map, b) != nullptr;
}
}

template <class Offer> bool CDiplomacyActions::TakeOffer(std::vector<Offer>* offers, const Offer& offer)
{
  // Removes one equal offer. The proposing methods never store the same offer twice, so an offer
  // can be answered only once.
  const auto found = std::find(offers->begin(), offers->end(), offer);
  if (found == offers->end())
  {
    return false;
  }
  offers->erase(found);
  return true;
}

bool CDiplomacyActions::GiveResource(const CKelmoraID& player, const CKelmoraID& receiver, int32_t gold)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // The gift must be within the allowed amounts, go to someone else and be covered by the giver's
  // gold, all before either bank is touched.
  if (!IsAmountAllowed(gold) || !AreDistinctPlayers(map, player, receiver) || Gold(map, player) < gold)
  {
    return false;
  }
  // With 500 gold, a gift of 200 and a receiver holding 9900, the giver keeps 300 and the
  // receiver's sum of 10100 is cut to 9999 by SetGold.
  const int32_t received = Gold(map, receiver) + gold;
  // Runs strictly in this order, each step only if the one before succeeded: giver, receiver, then
  // relations.
  if (!SetGold(map, player, Gold(map, player) - gold) || !SetGold(map, receiver, received) ||
      !ChangeRelationsForGift(map, player, receiver, gold))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(player);
  changed.Insert(receiver);
  // The relations live in the diplomacy container, so it is refreshed along with both players.
  AddContainer(map, CKelmoraScenario::DIPLO, &changed);
  CCmdGiveGoldMsg command(player, receiver, gold);
  command.AddObjects(changed, true);
  logic->SendToPlayer(command, receiver);
  logic->SendRefresh(changed, 0);
  return true;
}

bool CDiplomacyActions::CanTrade(const CKelmoraID& proposer, const CKelmoraID& receiver,
                                 const CKelmoraID& object) const
{
  const CKelmoraScenarioMap* map = GetLogic()->GetScenarioMap();
  if (IsWar(map, proposer, receiver))
  {
    return false;
  }
  // Items need no more than the absence of war here; who holds them is the business of
  // HoldsOfferedItem.
  if (!IsSpell(object))
  {
    return true;
  }
  std::set<CKelmoraID> spells;
  // A spell can be traded only if it is among those the proposer may pass on.
  GetTransferableSpells(map, proposer, nullptr, &spells);
  return spells.count(object) != 0;
}

bool CDiplomacyActions::HoldsOfferedItem(const CKelmoraID& proposer, const CKelmoraID& object,
                                         const CKelmoraID& holder) const
{
  const CKelmoraScenarioMap* map = GetLogic()->GetScenarioMap();
  const CKelInventory* inventory = GetInventoryOf(holder, map);
  // The object must be an item of the map, lie in the holder's inventory, where a negative index
  // means absent, and the holder must belong to the proposer.
  return FindObjectAs<CKelItem>(map, &object) != nullptr && inventory != nullptr &&
         inventory->FindItem(object) >= 0 && IsPlayersObject(map, proposer, holder);
}

bool CDiplomacyActions::ProposeTrade(const CKelmoraID& player, const CKelmoraID& receiver,
                                     const CKelmoraID& object, const CKelmoraID& holder, int32_t price)
{
  CKelServerLogic* logic = GetLogic();
  const CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // A spell has no holder to verify, so the inventory test applies to items alone.
  if (!IsAmountAllowed(price) || !AreDistinctPlayers(map, player, receiver) ||
      !(IsSpell(object) || HoldsOfferedItem(player, object, holder)) || !CanTrade(player, receiver, object))
  {
    return false;
  }
  const TradeOffer offer{player, receiver, object, holder, price};
  // Repeating a proposal sends the command again but keeps a single stored offer.
  if (std::find(m_trades.begin(), m_trades.end(), offer) == m_trades.end())
  {
    m_trades.push_back(offer);
  }
  // A receiver who already knows the spell is not asked: the offer is refused on their behalf. It
  // has to be stored first, because AcceptTrade does nothing without finding it, and the proposer
  // would get no answer.
  if (IsSpell(object) && KnowsSpell(map, receiver, object))
  {
    AcceptTrade(receiver, player, object, holder, price, false);
    return true;
  }
  CCmdProposeTradeMsg command(player, object, holder, price);
  command.AddObject(object, false);
  logic->SendToPlayer(command, receiver);
  return true;
}

bool CDiplomacyActions::CarryOutTrade(const TradeOffer& offer, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = GetLogic()->GetScenarioMap();
  const CKelmoraID& buyer = offer.receiver;
  // Tested again at the moment of trade: war may have broken out or the buyer's gold been spent
  // since the proposal.
  if (!CanTrade(offer.proposer, buyer, offer.object) || Gold(map, buyer) < offer.price)
  {
    return false;
  }
  if (IsSpell(offer.object))
  {
    // The buyer may have learnt the spell in the meantime; then the trade stops before any gold
    // moves.
    if (KnowsSpell(map, buyer, offer.object) ||
        !ApplyPlayerAddKnownSpell(buyer, offer.object, CTurnNumber(), map, 1))
    {
      return false;
    }
    const CKelPlayer* owner = FindPlayer(map, buyer);
    if (owner->GetKnownSpellsId() != nullptr)
    {
      changed->Insert(*owner->GetKnownSpellsId());
    }
  }
  else
  {
    const CCapital* capital = GetPlayerCapital(buyer, map);
    // Bought items go to the buyer's capital, so a buyer without one cannot take them. The item
    // must also still lie with the holder named in the offer.
    if (capital == nullptr || !HoldsOfferedItem(offer.proposer, offer.object, offer.holder) ||
        !ApplyExchangeItem(offer.holder, *capital->GetId(), offer.object, map, 1))
    {
      return false;
    }
    changed->Insert(offer.holder);
    changed->Insert(*capital->GetId());
    changed->Insert(offer.object);
  }
  // Both banks change together: the price was checked above.
  const int32_t sellerGold = Gold(map, offer.proposer) + offer.price;
  // Both new sums are worked out before either is stored. For a price of 300, a buyer with 500
  // ends at 200 and a seller with 1000 at 1300.
  const int32_t buyerGold = Gold(map, buyer) - offer.price;
  const bool paid = SetGold(map, offer.proposer, sellerGold) && SetGold(map, buyer, buyerGold);
  changed->Insert(offer.proposer);
  changed->Insert(buyer);
  return paid;
}

bool CDiplomacyActions::AcceptTrade(const CKelmoraID& player, const CKelmoraID& proposer,
                                    const CKelmoraID& object, const CKelmoraID& holder, int32_t price,
                                    bool accepted)
{
  // The answering player is the receiver here, so the roles are put back in the order ProposeTrade
  // stored them; otherwise the search would miss.
  const TradeOffer offer{proposer, player, object, holder, price};
  // The offer is gone from here on, whether it is accepted, refused or cannot be carried out.
  if (!TakeOffer(&m_trades, offer))
  {
    return false;
  }
  CKelServerLogic* logic = GetLogic();
  ChangedIds changed;
  const bool done = accepted && CarryOutTrade(offer, &changed);
  // The proposer always hears whether the trade was carried out.
  CCmdTradeAcceptMsg answer(player, object, price, done ? 1 : 0);
  answer.AddObject(object, false);
  answer.AddObjects(changed, true);
  logic->SendToPlayer(answer, proposer);
  // A refusal, or a trade stopped by its tests, leaves the set empty and sends the answer alone.
  if (!changed.IsEmpty())
  {
    logic->SendRefresh(changed, 0);
  }
  // A refusal counts as a success of the request; only an accepted trade that was not carried out
  // gives false.
  return done || !accepted;
}

bool CDiplomacyActions::ProposeAlliance(const CKelmoraID& player, const CKelmoraID& other)
{
  CKelServerLogic* logic = GetLogic();
  const CKelmoraScenarioMap* map = logic->GetScenarioMap();
  // An alliance can be offered only from peace, and not to a player who is already an ally.
  if (!AreDistinctPlayers(map, player, other) || !IsRelationPeace(GetPlayersRelation(map, player, other)) ||
      AreAllied(map, player, other))
  {
    return false;
  }
  const AllianceOffer offer{player, other};
  if (std::find(m_alliances.begin(), m_alliances.end(), offer) == m_alliances.end())
  {
    m_alliances.push_back(offer);
  }
  CCmdProposeAllianceMsg command(player, other);
  logic->SendToPlayer(command, other);
  return true;
}

bool CDiplomacyActions::AcceptAlliance(const CKelmoraID& player, const CKelmoraID& proposer, bool accepted)
{
  // Without a matching proposal from the other side, an answer changes nothing.
  if (!TakeOffer(&m_alliances, AllianceOffer{proposer, player}))
  {
    return false;
  }
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  if (accepted)
  {
    ApplyDiploAlliance(player, proposer, true, map, 1);
    ChangeRelationsForAlliance(map, player, proposer);
    // Runs once in each direction, so that each ally ends up with a spy on the other; one that is
    // already there is not added again.
    for (const auto& [spy, spied] : {std::pair(player, proposer), std::pair(proposer, player)})
    {
      const CKelPlayer* watcher = FindPlayer(map, spy);
      if (watcher != nullptr && !watcher->HasSpy(spied))
      {
        ApplyPlayerAddSpy(spy, spied, map, 1);
      }
    }
  }
  else
  {
    // Refusing is not neutral: it alters relations too, which is why the diplomacy container is
    // refreshed on both paths.
    ChangeRelationsForRefusedAlliance(map, player, proposer);
  }
  CCmdAcceptAllianceMsg answer(proposer, player, accepted ? 1 : 0);
  logic->SendToPlayer(answer, proposer);
  ChangedIds changed;
  AddContainer(map, CKelmoraScenario::DIPLO, &changed);
  changed.Insert(player);
  changed.Insert(proposer);
  logic->SendRefresh(changed, 0);
  return true;
}

bool CDiplomacyActions::BreakAlliance(const CKelmoraID& player, const CKelmoraID& other)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelPlayer* breaker = FindPlayer(map, player);
  // The breaker's pointer was fetched above but is used only after this test has shown that the
  // player exists.
  if (!AreDistinctPlayers(map, player, other) || !AreAllied(map, player, other) ||
      !ApplyDiploAlliance(player, other, false, map, 1))
  {
    return false;
  }
  ChangeRelationsForBreakAlliance(map, player, other);
  // The visitor receives the new total, not a step: after 2 earlier breaks it is given 3. Only the
  // side that breaks the alliance is counted.
  ApplyPlayerBrAlliance(player, breaker->GetQtyBreaks() + 1, map, 1);
  // Undoes both directions of the spying that AcceptAlliance set up.
  ApplyPlayerDelSpy(player, other, map, 1);
  ApplyPlayerDelSpy(other, player, map, 1);
  ChangedIds changed;
  AddContainer(map, CKelmoraScenario::DIPLO, &changed);
  changed.Insert(player);
  changed.Insert(other);
  CCmdBreakAllianceMsg command(player, other);
  command.AddObjects(changed, true);
  // Only the other side gets the command; the refresh follows for both players and the diplomacy
  // container.
  logic->SendToPlayer(command, other);
  logic->SendRefresh(changed, 0);
  return true;
}
