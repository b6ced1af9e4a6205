/*
 * Binds the requests of clients to the server's actions. AddActionRequests fills a message map
 * with an entry for each request type, made of a check, where there is one, and a call of the
 * matching action. The lambdas capture nothing: guard, actions, player and message all reach them
 * as arguments, so no state is kept here between requests. Small helpers turn the message's field
 * types into those the actions take.
 */
#include "Server/Logic/CKelServerLogic.h"

#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CBreakRodMsg.h"
#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CCityBuildMsg.h"
#include "Client/Requests/CCityGrowMsg.h"
#include "Client/Requests/CCloseBagMsg.h"
#include "Client/Requests/CDropBagMsg.h"
#include "Client/Requests/CDropRodMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CPickupBagMsg.h"
#include "Client/Requests/CProposeAllianceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuySpellMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Client/Requests/CStackVisitMsg.h"
#include "Network2/CNetMsgMap.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Logic/CRequestEntry.h"

// Each request's check and handler: the check asks whether the sender may
// name what the request names (a refused request changes nothing), then the
// request's fields become the arguments of its action, for the player of the
// sender's slot (CRequestEntry finds it).

namespace
{
// Requests carry cells as POINT while the actions take MapPosition. The coordinates go over
// unchanged, and no range is tested here.
MapPosition Cell(const POINT& point)
{
  return {point.x, point.y};
}

// The points keep their order, and an empty list gives an empty path. The result is a container of
// its own, independent of the message.
CServerActions::Path CopyPath(const ky_vector<CPathPoint>& points)
{
  return CServerActions::Path(points.begin(), points.end());
}

// StackExchangeItem takes a set of items, but its request names a single one, so the set holds
// just that id.
NetIdSet OneItem(const CKelmoraID& item)
{
  NetIdSet items;
  items.Insert(item);
  return items;
}

// A request with no check of its own (a battle's answer, which the battle
// checks).
template <class Msg>
void AddRequest(CNetMsgMap* map, CKelServerLogic* logic, typename CRequestEntry<Msg>::Action action)
{
  // The entry is created only when there is a map to take it; a null map registers nothing. Msg
  // cannot be deduced from the nested Action type, so each call has to name it, and in return a
  // plain lambda converts to that type.
  if (map != nullptr)
  {
    map->AddEntry(new CRequestEntry<Msg>(logic, action));
  }
}

// A request checked before its action: name is the action's, for the
// refusal line.
template <class Msg>
void AddRequest(CNetMsgMap* map, CKelServerLogic* logic, const char* name,
                typename CRequestEntry<Msg>::Check check, typename CRequestEntry<Msg>::Action action)
{
  if (map != nullptr)
  {
    // The entry takes the action before the name and check, the other way round from this helper's
    // own parameters.
    map->AddEntry(new CRequestEntry<Msg>(logic, action, name, check));
  }
}

using Actions = CServerActions;
using Player = CKelmoraID;
using Guard = CRequestGuard;
}

// Checks run from left to right and stop at the first failure. Most end by asking whether it is
// the sender's turn; the battle answer and the requests from GiveResource to BreakAlliance do not,
// so they can come during another player's turn.
void CKelServerLogic::AddActionRequests(CNetMsgMap* map)
{
  // The message is unnamed in both lambdas because none of its fields is used: the turn decides,
  // and the player comes from the slot.
  AddRequest<CReqEndTurnMsg>(
      map, this, "EndTurn", [](const Guard& g, const CReqEndTurnMsg&) { return g.IsTurn(); },
      [](Actions& a, const Player& p, const CReqEndTurnMsg&) { return a.EndTurn(p); });
  // The guard is asked about the stack alone; path, start and destination pass to the action as
  // sent.
  AddRequest<CStackMoveMsg>(
      map, this, "StackMove",
      [](const Guard& g, const CStackMoveMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackMoveMsg& m)
      {
        return a.StackMove(p, CopyPath(m.GetPath()), m.GetStack(), Cell(m.GetStart()),
                           Cell(m.GetDestination()));
      });
  // The acting stack is put to the guard, the target is not.
  AddRequest<CStackBattleMsg>(
      map, this, "StackBattle",
      [](const Guard& g, const CStackBattleMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackBattleMsg& m)
      { return a.StackBattle(p, m.GetStack(), m.GetTarget()); });
  // This uses the overload without name and check, so neither the stack nor the turn is asked
  // about here. The record, action and target go straight on to the battle.
  AddRequest<CStackBattleActionMsg>(
      map, this,
      [](Actions& a, const Player& p, const CStackBattleActionMsg& m)
      { return a.StackBattleAction(p, m.GetRecord(), m.GetAction(), m.GetTarget()); });
  // The stack comes before the site here, whereas the buying and selling actions below take the
  // site first. Mind the order when copying an entry.
  AddRequest<CStackVisitMsg>(
      map, this, "StackVisit",
      [](const Guard& g, const CStackVisitMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackVisitMsg& m)
      { return a.StackVisit(p, m.GetStack(), m.GetSite()); });
  AddRequest<CSiteBuyItemMsg>(
      map, this, "SiteBuyItem",
      [](const Guard& g, const CSiteBuyItemMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSiteBuyItemMsg& m)
      { return a.SiteBuyItem(p, m.GetSite(), m.GetStack(), m.GetItem(), m.GetValue()); });
  // Unlike buying, selling passes no value along with the item.
  AddRequest<CSiteSellItemMsg>(
      map, this, "SiteSellItem",
      [](const Guard& g, const CSiteSellItemMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSiteSellItemMsg& m)
      { return a.SiteSellItem(p, m.GetSite(), m.GetStack(), m.GetItem()); });
  // This request names no stack, so the guard's Bank takes the place of Stack, and the check needs
  // no field of the message.
  AddRequest<CSiteBuySpellMsg>(
      map, this, "SiteBuySpell",
      [](const Guard& g, const CSiteBuySpellMsg&) { return g.Bank() && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSiteBuySpellMsg& m)
      { return a.SiteBuySpell(p, m.GetSite(), m.GetSpell()); });
  // Four fields follow the player: site, stack, unit type and position. Of these the check looks
  // at the stack.
  AddRequest<CSiteBuyUnitMsg>(
      map, this, "SiteBuyUnit",
      [](const Guard& g, const CSiteBuyUnitMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSiteBuyUnitMsg& m)
      { return a.SiteBuyUnit(p, m.GetSite(), m.GetStack(), m.GetUnitType(), m.GetPosition()); });
  // The unit is named without its stack, so the guard is asked about the unit itself.
  AddRequest<CSiteTrainUnitMsg>(
      map, this, "SiteTrainUnit",
      [](const Guard& g, const CSiteTrainUnitMsg& m) { return g.Unit(m.GetUnit()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSiteTrainUnitMsg& m)
      { return a.SiteTrainUnit(p, m.GetSite(), m.GetUnit()); });
  // The category comes first in the action's arguments, ahead of the stack that the check is
  // about.
  AddRequest<CNobleActionMsg>(
      map, this, "NobleAction",
      [](const Guard& g, const CNobleActionMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CNobleActionMsg& m)
      { return a.NobleAction(p, m.GetCategory(), m.GetStack(), m.GetTarget(), m.GetObject()); });
  // Cancelling needs the stack alone; neither category nor target is sent on.
  AddRequest<CNobleActionCancelMsg>(
      map, this, "NobleActionCancel",
      [](const Guard& g, const CNobleActionCancelMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CNobleActionCancelMsg& m)
      { return a.NobleActionCancel(p, m.GetStack()); });
  // No caster is named: the spell and a cell are all the action gets besides the player.
  AddRequest<CSpellCastMsg>(
      map, this, "SpellCast", [](const Guard& g, const CSpellCastMsg&) { return g.Bank() && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSpellCastMsg& m)
      { return a.SpellCast(p, m.GetSpell(), Cell(m.GetTarget())); });
  AddRequest<CSpellResearchMsg>(
      map, this, "SpellResearch",
      [](const Guard& g, const CSpellResearchMsg&) { return g.Bank() && g.IsTurn(); },
      [](Actions& a, const Player& p, const CSpellResearchMsg& m)
      { return a.SpellResearch(p, m.GetSpell()); });
  // The stack that casts and the holder of the item are separate fields, so the two are also put
  // to the guard as a pair.
  AddRequest<CCastWandScrollMsg>(
      map, this, "CastWandScroll",
      [](const Guard& g, const CCastWandScrollMsg& m)
      {
        return g.About(m.GetItem()) && g.Stack(m.GetStack()) && g.Together(m.GetStack(), m.GetHolder()) &&
               g.IsTurn();
      },
      [](Actions& a, const Player& p, const CCastWandScrollMsg& m)
      { return a.CastWandScroll(p, m.GetStack(), m.GetHolder(), m.GetItem(), Cell(m.GetTarget())); });
  // The name given is that of the action, VillageGrow, and not the message's, so a refusal line
  // reads differently from the request type.
  AddRequest<CCityGrowMsg>(
      map, this, "VillageGrow",
      [](const Guard& g, const CCityGrowMsg& m) { return g.City(m.GetCity()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CCityGrowMsg& m) { return a.VillageGrow(p, m.GetCity()); });
  // The request names a building but no city, which is why the check asks for Bank and not for
  // City.
  AddRequest<CCityBuildMsg>(
      map, this, "CapitalBuildStruct",
      [](const Guard& g, const CCityBuildMsg&) { return g.Bank() && g.IsTurn(); },
      [](Actions& a, const Player& p, const CCityBuildMsg& m)
      { return a.CapitalBuildStruct(p, m.GetBuilding()); });
  // The first of the requests between players: the guard is asked about the other player and the
  // amount instead of a stack and the turn.
  AddRequest<CGiveResourceMsg>(
      map, this, "GiveResource",
      [](const Guard& g, const CGiveResourceMsg& m)
      { return g.Other(m.GetPlayer()) && g.Amount(m.GetGold()); },
      [](Actions& a, const Player& p, const CGiveResourceMsg& m)
      { return a.GiveResource(p, m.GetPlayer(), m.GetGold()); });
  // Object and holder are not part of the check; they pass to the action as sent.
  AddRequest<CProposeTradeMsg>(
      map, this, "ProposeTrade",
      [](const Guard& g, const CProposeTradeMsg& m)
      { return g.Other(m.GetPlayer()) && g.Amount(m.GetPrice()); },
      [](Actions& a, const Player& p, const CProposeTradeMsg& m)
      { return a.ProposeTrade(p, m.GetPlayer(), m.GetObject(), m.GetHolder(), m.GetPrice()); });
  // The answer repeats the object, holder and price of the trade, so the price goes through the
  // same Amount check as in the proposal.
  AddRequest<CAcceptTradeMsg>(
      map, this, "AcceptTrade",
      [](const Guard& g, const CAcceptTradeMsg& m)
      { return g.Other(m.GetPlayer()) && g.Amount(m.GetPrice()); },
      [](Actions& a, const Player& p, const CAcceptTradeMsg& m)
      {
        // The answer becomes a yes or no: 0 refuses, while 1 or any other value accepts.
        return a.AcceptTrade(p, m.GetPlayer(), m.GetObject(), m.GetHolder(), m.GetPrice(),
                             m.GetAccepted() != 0);
      });
  AddRequest<CProposeAllianceMsg>(
      map, this, "ProposeAlliance",
      [](const Guard& g, const CProposeAllianceMsg& m) { return g.Other(m.GetPlayer()); },
      [](Actions& a, const Player& p, const CProposeAllianceMsg& m)
      { return a.ProposeAlliance(p, m.GetPlayer()); });
  // A refusal takes the same way as an acceptance and reaches the action as false, so the action
  // runs for both answers.
  AddRequest<CAcceptAllianceMsg>(
      map, this, "AcceptAlliance",
      [](const Guard& g, const CAcceptAllianceMsg& m) { return g.Other(m.GetPlayer()); },
      [](Actions& a, const Player& p, const CAcceptAllianceMsg& m)
      { return a.AcceptAlliance(p, m.GetPlayer(), m.GetAccepted() != 0); });
  AddRequest<CBreakAllianceMsg>(
      map, this, "BreakAlliance",
      [](const Guard& g, const CBreakAllianceMsg& m) { return g.Other(m.GetPlayer()); },
      [](Actions& a, const Player& p, const CBreakAllianceMsg& m)
      { return a.BreakAlliance(p, m.GetPlayer()); });
  // From here on the turn is asked for again. The two groups are checked as a pair, and each
  // position belongs to the group of the same rank: the first position to the first group.
  AddRequest<CStackSwapUnitMsg>(
      map, this, "StackSwapUnit",
      [](const Guard& g, const CStackSwapUnitMsg& m)
      { return g.Together(m.GetFirstGroup(), m.GetSecondGroup()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackSwapUnitMsg& m)
      {
        return a.StackSwapUnit(p, m.GetFirstGroup(), m.GetSecondGroup(), m.GetFirstPosition(),
                               m.GetSecondPosition());
      });
  // The fortification goes through City here, but through Holder when a unit is enrolled further
  // down; the two checks are not interchangeable.
  AddRequest<CStackEnrollLeaderMsg>(
      map, this, "StackEnrollLeader",
      [](const Guard& g, const CStackEnrollLeaderMsg& m)
      { return g.City(m.GetFortification()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackEnrollLeaderMsg& m)
      { return a.StackEnrollLeader(p, m.GetLeaderType(), m.GetName(), m.GetFortification()); });
  // Two questions about the same stack: CityOf and Stack must both agree before the turn is looked
  // at.
  AddRequest<CStackDismissLeaderMsg>(
      map, this, "StackDismissLeader",
      [](const Guard& g, const CStackDismissLeaderMsg& m)
      { return g.CityOf(m.GetStack()) && g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackDismissLeaderMsg& m)
      { return a.StackDismissLeader(p, m.GetStack()); });
  // Type, name and position are not checked here. The position is an extra argument that enrolling
  // a leader does not have.
  AddRequest<CStackEnrollUnitMsg>(
      map, this, "StackEnrollUnit",
      [](const Guard& g, const CStackEnrollUnitMsg& m)
      { return g.Holder(m.GetFortification()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackEnrollUnitMsg& m)
      { return a.StackEnrollUnit(p, m.GetUnitType(), m.GetName(), m.GetFortification(), m.GetPosition()); });
  // Unit and group are asked about together, so the check concerns the pair and not the unit
  // alone.
  AddRequest<CStackDismissUnitMsg>(
      map, this, "StackDismissUnit",
      [](const Guard& g, const CStackDismissUnitMsg& m)
      { return g.UnitIn(m.GetUnit(), m.GetGroup()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackDismissUnitMsg& m)
      { return a.StackDismissUnit(p, m.GetUnit(), m.GetGroup()); });
  // The giving side comes first in both the check and the action; swapping the two would turn the
  // exchange round.
  AddRequest<CStackExchangeItemMsg>(
      map, this, "StackExchangeItem",
      [](const Guard& g, const CStackExchangeItemMsg& m)
      { return g.About(m.GetItem()) && g.Exchange(m.GetGiving(), m.GetReceiving()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackExchangeItemMsg& m)
      { return a.StackExchangeItem(p, m.GetGiving(), m.GetReceiving(), OneItem(m.GetItem())); });
  AddRequest<CStackEquipItemMsg>(
      map, this, "StackEquipItem",
      [](const Guard& g, const CStackEquipItemMsg& m)
      {
        // The item may lie with a holder other than the stack that is to wear it, so holder and
        // stack are checked as a pair as well as the stack itself.
        return g.About(m.GetItem()) && g.LeaderOf(m.GetStack()) && g.Stack(m.GetStack()) &&
               g.Together(m.GetHolder(), m.GetStack()) && g.IsTurn();
      },
      [](Actions& a, const Player& p, const CStackEquipItemMsg& m) {
        // One request serves for putting on and taking off: any value but 0 becomes true, and 0
        // becomes false.
        return a.StackEquipItem(p, m.GetHolder(), m.GetStack(), m.GetItem(), m.GetSlot(), m.GetEquip() != 0);
      });
  // The chosen upgrade is passed on as sent; the check is about the stack.
  AddRequest<CStackUpgLeaderMsg>(
      map, this, "StackUpgLeader",
      [](const Guard& g, const CStackUpgLeaderMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackUpgLeaderMsg& m)
      { return a.StackUpgLeader(p, m.GetStack(), m.GetUpgrade()); });
  AddRequest<CStackUsePotionMsg>(
      map, this, "StackUsePotion",
      [](const Guard& g, const CStackUsePotionMsg& m)
      {
        // The potion's stack and the unit's group are separate fields. The check therefore ties
        // stack to group and unit to group, besides asking about the unit alone.
        return g.About(m.GetPotion()) && g.Stack(m.GetStack()) && g.Together(m.GetStack(), m.GetGroup()) &&
               g.Unit(m.GetUnit()) && g.UnitBy(m.GetUnit(), m.GetGroup()) && g.IsTurn();
      },
      [](Actions& a, const Player& p, const CStackUsePotionMsg& m)
      { return a.StackUsePotion(p, m.GetStack(), m.GetUnit(), m.GetGroup(), m.GetPotion()); });
  // The guard takes the unit first and the stack second, while the action takes them the other way
  // round.
  AddRequest<CStackHealUnitMsg>(
      map, this, "StackHealUnit",
      [](const Guard& g, const CStackHealUnitMsg& m)
      { return g.UnitIn(m.GetUnit(), m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackHealUnitMsg& m)
      { return a.StackHealUnit(p, m.GetStack(), m.GetUnit()); });
  // The check is the same as for healing; the two requests differ in the action they lead to.
  AddRequest<CStackReviveUnitMsg>(
      map, this, "StackReviveUnit",
      [](const Guard& g, const CStackReviveUnitMsg& m)
      { return g.UnitIn(m.GetUnit(), m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CStackReviveUnitMsg& m)
      { return a.StackReviveUnit(p, m.GetStack(), m.GetUnit()); });
  // The bag is not put to the guard, in contrast to CloseBag below, where it is the one thing
  // named.
  AddRequest<CPickupBagMsg>(
      map, this, "PickupBag",
      [](const Guard& g, const CPickupBagMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CPickupBagMsg& m)
      { return a.PickupBag(p, m.GetStack(), m.GetBag()); });
  // The cell is passed on without being compared with the stack's place.
  AddRequest<CDropBagMsg>(
      map, this, "DropBag",
      [](const Guard& g, const CDropBagMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CDropBagMsg& m)
      { return a.DropBag(p, m.GetStack(), Cell(m.GetCell())); });
  // With no stack in the request, the check rests on the bag and the turn.
  AddRequest<CCloseBagMsg>(
      map, this, "CloseBag",
      [](const Guard& g, const CCloseBagMsg& m) { return g.About(m.GetBag()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CCloseBagMsg& m) { return a.CloseBag(p, m.GetBag()); });
  // As with VillageGrow, the name is the action's and so differs from the message type.
  AddRequest<CDropRodMsg>(
      map, this, "LeaderDropRod",
      [](const Guard& g, const CDropRodMsg& m) { return g.Stack(m.GetStack()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CDropRodMsg& m)
      { return a.LeaderDropRod(p, m.GetStack(), Cell(m.GetCell())); });
  // Stack and rod are checked in a single question, so Stack is not asked separately here as it is
  // for dropping a rod.
  AddRequest<CBreakRodMsg>(
      map, this, "LeaderBreakRod",
      [](const Guard& g, const CBreakRodMsg& m) { return g.Reaches(m.GetStack(), m.GetRod()) && g.IsTurn(); },
      [](Actions& a, const Player& p, const CBreakRodMsg& m)
      { return a.LeaderBreakRod(p, m.GetStack(), m.GetRod()); });
}
