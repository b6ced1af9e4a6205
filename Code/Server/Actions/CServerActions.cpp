/*
 * Passes each game request to the rule group or helper that carries it out and returns whether it
 * worked. All but Chat go through Run, which can first turn away a player who is not the current
 * one, then calls the rule and logs a failure. The flag given to Run is the one place here where a
 * request is tied to the turn; ownership, ranges and other conditions are left to the rules.
 * Nothing is kept here from one request to the next: waiting proposals and noble offers live in
 * their groups.
 */
#include "Server/Actions/CServerActions.h"

#include "Server/Actions/AiBonuses.h"
#include "Server/Actions/CCityActions.h"
#include "Server/Actions/CDiplomacyActions.h"
#include "Server/Actions/CNobleActions.h"
#include "Server/Actions/CSpellActions.h"
#include "Server/Actions/CStackActions.h"
#include "Server/Actions/CStackManageActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/ServerEnvironment.h"

// The pointers are stored as given and later used without a null test, so each must point to a
// live object for as long as requests come in.
CServerActions::CServerActions(CKelServerLogic* logic, CStackActions* stack, CSpellActions* spell,
                               CCityActions* city, CNobleActions* noble, CDiplomacyActions* diplomacy,
                               CStackManageActions* manage) noexcept
    : m_logic(logic), m_stack(stack), m_spell(spell), m_city(city), m_noble(noble), m_diplomacy(diplomacy),
      m_manage(manage)
{
}

bool CServerActions::IsCurrentPlayer(const CKelmoraID& player) const
{
  // With no current slot the answer is false for everyone, so turn-bound requests are all refused
  // until there is one.
  const PlayerSlot* slot = m_logic->GetCurrentPlayerSlot();
  return slot != nullptr && slot->playerId == player;
}

// The rule is called before Run returns, which is why the lambdas below may capture arguments and
// locals by reference. Storing it for later would leave those references dangling.
template <class Rule>
bool CServerActions::Run(const char* name, bool turnAction, const CKelmoraID& player, Rule rule)
{
  // Turned away without a log line and without touching the rule. The caller gets the same false
  // as from a failed rule, so only the log tells the two apart.
  if (turnAction && !IsCurrentPlayer(player))
  {
    return false;
  }
  const bool result = rule();
  if (!result)
  {
    ServerLog("Action %s failed.\n", name);
  }
  return result;
}

// Once the turn has passed to another player, a repeated request from the first one stops in Run
// and cannot end the new player's turn.
bool CServerActions::EndTurn(const CKelmoraID& player)
{
  return Run("EndTurn", true, player, [&] { return m_logic->EndTurn(player); });
}

// Goes past Run, so a message can be sent during another player's turn, and a failure shows only
// in the returned value.
bool CServerActions::Chat(const CKelmoraID& player, const CKelmoraID& receiver, const char* text)
{
  return m_logic->Chat(player, receiver, text);
}

bool CServerActions::StackMove(const CKelmoraID& player, const Path& path, const CKelmoraID& stack,
                               const MapPosition& start, const MapPosition& destination)
{
  // The stack may die on its way (a spell's effect): the rules work on a
  // copy of its id, never on the id inside the stack object.
  const CKelmoraID moving = stack;
  // The copied id outlasts the rule, which finishes inside this call. The path and the two
  // positions are still references to the caller's objects and must stay valid until then.
  return Run("StackMove", true, player,
             [&] { return m_stack->StackMove(player, path, moving, start, destination); });
}

bool CServerActions::StackBattle(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& target)
{
  return Run("StackBattle", true, player, [&] { return m_stack->StackBattle(player, stack, target); });
}

// Not tied to the turn, so a player who is not the current one can still act in a battle. The rule
// gets the player and has to settle whether the action is theirs to take.
bool CServerActions::StackBattleAction(const CKelmoraID& player, const CBattleStateBlock& record,
                                       int32_t action, const CKelmoraID& target)
{
  return Run("StackBattleAction", false, player,
             [&] { return m_stack->StackBattleAction(player, record, action, target); });
}

bool CServerActions::StackVisit(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& site)
{
  return Run("StackVisit", true, player, [&] { return m_stack->StackVisit(player, stack, site); });
}

// Trading at a site goes to the stack group, like the visit itself, and is tied to the turn in the
// same way.
bool CServerActions::SiteBuyItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                                 const CKelmoraID& itemType, int32_t slot)
{
  return Run("SiteBuyItem", true, player,
             [&] { return m_stack->SiteBuyItem(player, site, stack, itemType, slot); });
}

bool CServerActions::SiteSellItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                                  const CKelmoraID& item)
{
  return Run("SiteSellItem", true, player, [&] { return m_stack->SiteSellItem(player, site, stack, item); });
}

// No stack is named here, so the rule has to settle from the player, the site and the spell alone
// whether the purchase is allowed.
bool CServerActions::SiteBuySpell(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& spell)
{
  return Run("SiteBuySpell", true, player, [&] { return m_stack->SiteBuySpell(player, site, spell); });
}

bool CServerActions::SiteBuyUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                                 const CKelmoraID& unitType, int32_t position)
{
  return Run("SiteBuyUnit", true, player,
             [&] { return m_stack->SiteBuyUnit(player, site, stack, unitType, position); });
}

bool CServerActions::SiteTrainUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& unit)
{
  return Run("SiteTrainUnit", true, player, [&] { return m_stack->SiteTrainUnit(player, site, unit); });
}

// No player comes with this request: the rule finds the stack's owner itself. The empty id only
// fills Run's parameter and is not read, because the turn test is off; turning it on would compare
// the current player with that empty id.
bool CServerActions::NobleChooseAction(const CKelmoraID& stack, const CKelmoraID& noble,
                                       const CKelmoraID& target)
{
  return Run("NobleChooseAction", false, CKelmoraID(),
             [&] { return m_noble->NobleChooseAction(stack, noble, target); });
}

// The stack and target ids are taken by value because the mission may destroy the objects they
// came from. The object pointer is handed on as it is and may be null.
bool CServerActions::NobleAction(const CKelmoraID& player, const LNobleActionCat& category, CKelmoraID stack,
                                 CKelmoraID target, const CKelmoraID* object)
{
  return Run("NobleAction", true, player,
             [&] { return m_noble->NobleAction(player, category, stack, target, object); });
}

// A cancel stopped by the turn test never reaches the noble group, so the stack's offer stays
// open.
bool CServerActions::NobleActionCancel(const CKelmoraID& player, const CKelmoraID& stack)
{
  return Run("NobleActionCancel", true, player, [&] { return m_noble->NobleActionCancel(player, stack); });
}

bool CServerActions::SpellCast(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target)
{
  return Run("SpellCast", true, player, [&] { return m_spell->SpellCast(player, spell, target); });
}

bool CServerActions::CastWandScroll(const CKelmoraID& player, const CKelmoraID& stack,
                                    const CKelmoraID& holder, const CKelmoraID& item,
                                    const MapPosition& target)
{
  return Run("CastWandScroll", true, player,
             [&] { return m_spell->CastWandScroll(player, stack, holder, item, target); });
}

// Research is tied to the turn, while village growth and capital building below are let through by
// Run at any time.
bool CServerActions::SpellResearch(const CKelmoraID& player, const CKelmoraID& spell)
{
  return Run("SpellResearch", true, player, [&] { return m_spell->SpellResearch(player, spell); });
}

bool CServerActions::VillageGrow(const CKelmoraID& player, const CKelmoraID& village)
{
  return Run("VillageGrow", false, player, [&] { return m_city->VillageGrow(player, village); });
}

bool CServerActions::CapitalBuildStruct(const CKelmoraID& player, const CKelmoraID& building)
{
  return Run("CapitalBuildStruct", false, player,
             [&] { return m_city->CapitalBuildStruct(player, building); });
}

// The amount is passed on untested. The limits belong to the diplomacy group and run from 1 to
// 9999, so 0 and 10000 both lie outside them.
bool CServerActions::GiveResource(const CKelmoraID& player, const CKelmoraID& receiver, int32_t gold)
{
  return Run("GiveResource", false, player,
             [&] { return m_diplomacy->GiveResource(player, receiver, gold); });
}

bool CServerActions::ProposeTrade(const CKelmoraID& player, const CKelmoraID& receiver,
                                  const CKelmoraID& object, const CKelmoraID& holder, int32_t price)
{
  return Run("ProposeTrade", false, player,
             [&] { return m_diplomacy->ProposeTrade(player, receiver, object, holder, price); });
}

// Has to stay free of the turn test, because the one who answers is the receiver of the proposal.
// If A offers an item for 500 during A's own turn, B's answer must get through while A is still
// current. The terms are repeated in full since proposals are compared field by field: an answer
// naming 400 does not match the offer of 500.
bool CServerActions::AcceptTrade(const CKelmoraID& player, const CKelmoraID& proposer,
                                 const CKelmoraID& object, const CKelmoraID& holder, int32_t price,
                                 bool accepted)
{
  return Run("AcceptTrade", false, player,
             [&] { return m_diplomacy->AcceptTrade(player, proposer, object, holder, price, accepted); });
}

bool CServerActions::ProposeAlliance(const CKelmoraID& player, const CKelmoraID& other)
{
  return Run("ProposeAlliance", false, player, [&] { return m_diplomacy->ProposeAlliance(player, other); });
}

// An alliance proposal is matched by its two players alone, with the answering player as receiver.
// Exchanging the two ids would therefore name a different proposal.
bool CServerActions::AcceptAlliance(const CKelmoraID& player, const CKelmoraID& proposer, bool accepted)
{
  return Run("AcceptAlliance", false, player,
             [&] { return m_diplomacy->AcceptAlliance(player, proposer, accepted); });
}

bool CServerActions::BreakAlliance(const CKelmoraID& player, const CKelmoraID& other)
{
  return Run("BreakAlliance", false, player, [&] { return m_diplomacy->BreakAlliance(player, other); });
}

// None of the requests passed to the manage group, from here down to CloseBag, is tied to the
// turn. If one of them must wait for the player's turn, either its flag here or its rule has to
// say so.
bool CServerActions::StackSwapUnit(const CKelmoraID& player, const CKelmoraID& firstGroup,
                                   const CKelmoraID& secondGroup, int32_t firstPosition,
                                   int32_t secondPosition)
{
  return Run("StackSwapUnit", false, player,
             [&] {
               return m_manage->StackSwapUnit(player, firstGroup, secondGroup, firstPosition, secondPosition);
             });
}

bool CServerActions::StackReorder(const CKelmoraID& player, const CKelmoraID& group,
                                  const CUnitPosValidator::Records& order)
{
  return Run("StackReorder", false, player, [&] { return m_manage->StackReorder(player, group, order); });
}

bool CServerActions::StackEnrollLeader(const CKelmoraID& player, const CKelmoraID& leaderType,
                                       const char* name, const CKelmoraID& fortification)
{
  return Run("StackEnrollLeader", false, player,
             [&] { return m_manage->StackEnrollLeader(player, leaderType, name, fortification); });
}

bool CServerActions::StackDismissLeader(const CKelmoraID& player, const CKelmoraID& stack)
{
  return Run("StackDismissLeader", false, player,
             [&] { return m_manage->StackDismissLeader(player, stack); });
}

bool CServerActions::StackEnrollUnit(const CKelmoraID& player, const CKelmoraID& unitType, const char* name,
                                     const CKelmoraID& group, int32_t position)
{
  return Run("StackEnrollUnit", false, player,
             [&] { return m_manage->StackEnrollUnit(player, unitType, name, group, position); });
}

bool CServerActions::StackDismissUnit(const CKelmoraID& player, const CKelmoraID& unit,
                                      const CKelmoraID& group)
{
  return Run("StackDismissUnit", false, player,
             [&] { return m_manage->StackDismissUnit(player, unit, group); });
}

// The whole set goes over in one call and comes back as one result, so false does not tell the
// caller which item was the cause.
bool CServerActions::StackExchangeItem(const CKelmoraID& player, const CKelmoraID& source,
                                       const CKelmoraID& receiver, const NetIdSet& items)
{
  return Run("StackExchangeItem", false, player,
             [&] { return m_manage->StackExchangeItem(player, source, receiver, items); });
}

// One request serves both directions: equip chooses between putting the item on and taking it off,
// and the slot is passed along in either case.
bool CServerActions::StackEquipItem(const CKelmoraID& player, const CKelmoraID& holder,
                                    const CKelmoraID& stack, const CKelmoraID& item, int32_t slot, bool equip)
{
  return Run("StackEquipItem", false, player,
             [&] { return m_manage->StackEquipItem(player, holder, stack, item, slot, equip); });
}

bool CServerActions::StackUpgLeader(const CKelmoraID& player, const CKelmoraID& stack,
                                    const CKelmoraID& upgrade)
{
  return Run("StackUpgLeader", false, player,
             [&] { return m_manage->StackUpgLeader(player, stack, upgrade); });
}

// All five ids have the same type, so the compiler cannot catch two that are exchanged. Their
// order here must match the rule's parameters exactly.
bool CServerActions::StackUsePotion(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& unit,
                                    const CKelmoraID& holder, const CKelmoraID& potion)
{
  return Run("StackUsePotion", false, player,
             [&] { return m_manage->StackUsePotion(player, stack, unit, holder, potion); });
}

bool CServerActions::StackHealUnit(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& unit)
{
  return Run("StackHealUnit", false, player, [&] { return m_manage->StackHealUnit(player, holder, unit); });
}

bool CServerActions::StackReviveUnit(const CKelmoraID& player, const CKelmoraID& holder,
                                     const CKelmoraID& unit)
{
  return Run("StackReviveUnit", false, player,
             [&] { return m_manage->StackReviveUnit(player, holder, unit); });
}

bool CServerActions::PickupBag(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& bag)
{
  return Run("PickupBag", false, player, [&] { return m_manage->PickupBag(player, stack, bag); });
}

bool CServerActions::DropBag(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell)
{
  return Run("DropBag", false, player, [&] { return m_manage->DropBag(player, stack, cell); });
}

bool CServerActions::CloseBag(const CKelmoraID& player, const CKelmoraID& bag)
{
  return Run("CloseBag", false, player, [&] { return m_manage->CloseBag(player, bag); });
}

// Rods belong to the stack group, not to the manage group that handles the bags above. Unlike that
// group's moves and site visits, the two rod requests skip the turn test.
bool CServerActions::LeaderDropRod(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell)
{
  return Run("LeaderDropRod", false, player, [&] { return m_stack->LeaderDropRod(player, stack, cell); });
}

bool CServerActions::LeaderBreakRod(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& rod)
{
  return Run("LeaderBreakRod", false, player, [&] { return m_stack->LeaderBreakRod(player, stack, rod); });
}

// The bonuses for AI players have no rule group: they are free functions that work on the logic
// directly. Going through Run still gets a failure logged.
bool CServerActions::AiCheatResource(const CKelmoraID& player, const CCurrency& bank)
{
  return Run("AiCheatResource", false, player, [&] { return ApplyAiBonusBank(m_logic, player, bank); });
}

// The player is not passed to the rule, which works from the entries alone, and Run does not read
// it either while the turn test is off.
bool CServerActions::AiCheatUnitXP(const CKelmoraID& player, const AiBonusEntries& entries)
{
  return Run("AiCheatUnitXP", false, player, [&] { return ApplyAiBonusExperience(m_logic, entries); });
}
