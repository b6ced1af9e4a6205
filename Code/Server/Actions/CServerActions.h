#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CPathPoint.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Server/Actions/AiBonusEntry.h"

#include <cstdint>
#include <vector>

class CBattleStateBlock;
class CCurrency;
class CCityActions;
class CDiplomacyActions;
class CKelServerLogic;
class CNobleActions;
class CSpellActions;
class CStackActions;
class CStackManageActions;

// The one way every player action reaches the rules on the server, for people
// (the request handlers unpack each request into an action's arguments),
// computer players and rules that chain into another action alike. Every
// action takes the acting player first, then its own arguments. A turn
// action of a player whose turn it is not is dropped silently; any other
// action goes to the rule group that owns it, and a refusal is written to
// the log as "Action <name> failed.". Server thread only.
class CServerActions
{
public:
  // A stack's path as a client or a computer player chose it, in walking order.
  using Path = std::vector<CPathPoint>;

  CServerActions(CKelServerLogic* logic, CStackActions* stack, CSpellActions* spell, CCityActions* city,
                 CNobleActions* noble, CDiplomacyActions* diplomacy, CStackManageActions* manage) noexcept;

  bool EndTurn(const CKelmoraID& player);
  // A chat line from one player to another; always true.
  bool Chat(const CKelmoraID& player, const CKelmoraID& receiver, const char* text);

  // Stacks on the map.
  bool StackMove(const CKelmoraID& player, const Path& path, const CKelmoraID& stack,
                 const MapPosition& start, const MapPosition& destination);
  bool StackBattle(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& target);
  bool StackBattleAction(const CKelmoraID& player, const CBattleStateBlock& record, int32_t action,
                         const CKelmoraID& target);
  bool StackVisit(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& site);

  // Sites. slot: the equipment slot the bought item goes to, or -1.
  bool SiteBuyItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                   const CKelmoraID& itemType, int32_t slot);
  bool SiteSellItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                    const CKelmoraID& item);
  bool SiteBuySpell(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& spell);
  bool SiteBuyUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                   const CKelmoraID& unitType, int32_t position);
  bool SiteTrainUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& unit);

  // Nobles. object: the item, item type or spell the action needs, or null.
  // The noble leading the stack has reached the target (called by the map
  // rules, not by a request).
  bool NobleChooseAction(const CKelmoraID& stack, const CKelmoraID& noble, const CKelmoraID& target);
  bool NobleAction(const CKelmoraID& player, const LNobleActionCat& category, CKelmoraID stack,
                   CKelmoraID target, const CKelmoraID* object);
  bool NobleActionCancel(const CKelmoraID& player, const CKelmoraID& stack);

  // Spells.
  bool SpellCast(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target);
  bool CastWandScroll(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& holder,
                      const CKelmoraID& item, const MapPosition& target);
  bool SpellResearch(const CKelmoraID& player, const CKelmoraID& spell);

  // Cities.
  bool VillageGrow(const CKelmoraID& player, const CKelmoraID& village);
  bool CapitalBuildStruct(const CKelmoraID& player, const CKelmoraID& building);

  // Diplomacy.
  bool GiveResource(const CKelmoraID& player, const CKelmoraID& receiver, int32_t gold);
  bool ProposeTrade(const CKelmoraID& player, const CKelmoraID& receiver, const CKelmoraID& object,
                    const CKelmoraID& holder, int32_t price);
  bool AcceptTrade(const CKelmoraID& player, const CKelmoraID& proposer, const CKelmoraID& object,
                   const CKelmoraID& holder, int32_t price, bool accepted);
  bool ProposeAlliance(const CKelmoraID& player, const CKelmoraID& other);
  bool AcceptAlliance(const CKelmoraID& player, const CKelmoraID& proposer, bool accepted);
  bool BreakAlliance(const CKelmoraID& player, const CKelmoraID& other);

  // Stacks, their units and items.
  bool StackSwapUnit(const CKelmoraID& player, const CKelmoraID& firstGroup, const CKelmoraID& secondGroup,
                     int32_t firstPosition, int32_t secondPosition);
  // A new arrangement of a group's units (computer players only).
  bool StackReorder(const CKelmoraID& player, const CKelmoraID& group,
                    const CUnitPosValidator::Records& order);
  bool StackEnrollLeader(const CKelmoraID& player, const CKelmoraID& leaderType, const char* name,
                         const CKelmoraID& fortification);
  bool StackDismissLeader(const CKelmoraID& player, const CKelmoraID& stack);
  bool StackEnrollUnit(const CKelmoraID& player, const CKelmoraID& unitType, const char* name,
                       const CKelmoraID& group, int32_t position);
  bool StackDismissUnit(const CKelmoraID& player, const CKelmoraID& unit, const CKelmoraID& group);
  bool StackExchangeItem(const CKelmoraID& player, const CKelmoraID& source, const CKelmoraID& receiver,
                         const NetIdSet& items);
  bool StackEquipItem(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& stack,
                      const CKelmoraID& item, int32_t slot, bool equip);
  bool StackUpgLeader(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& upgrade);
  bool StackUsePotion(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& unit,
                      const CKelmoraID& holder, const CKelmoraID& potion);
  bool StackHealUnit(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& unit);
  bool StackReviveUnit(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& unit);

  // Bags and rods.
  bool PickupBag(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& bag);
  bool DropBag(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell);
  bool CloseBag(const CKelmoraID& player, const CKelmoraID& bag);
  bool LeaderDropRod(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell);
  bool LeaderBreakRod(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& rod);

  // The difficulty bonuses of a computer player: its new bank, and the
  // experience its units gain.
  bool AiCheatResource(const CKelmoraID& player, const CCurrency& bank);
  bool AiCheatUnitXP(const CKelmoraID& player, const AiBonusEntries& entries);

  // The player of the slot whose turn it is; false before the first turn.
  bool IsCurrentPlayer(const CKelmoraID& player) const;

private:
  // Runs the rule unless a turn action comes from a player whose turn it is
  // not, and logs a refusal under the action's name.
  template <class Rule> bool Run(const char* name, bool turnAction, const CKelmoraID& player, Rule rule);

  CKelServerLogic* m_logic;
  CStackActions* m_stack;
  CSpellActions* m_spell;
  CCityActions* m_city;
  CNobleActions* m_noble;
  CDiplomacyActions* m_diplomacy;
  CStackManageActions* m_manage;
};
