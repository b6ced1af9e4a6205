#pragma once

#include "Base/CKelmoraID.h"

class CKelServerLogic;
class CCityActions;
class CDiplomacyActions;
class CNobleActions;
class CSpellActions;
class CStackActions;
class CStackManageActions;
class CAcceptAllianceMsg;
class CAcceptTradeMsg;
class CBreakAllianceMsg;
class CBreakRodMsg;
class CCastWandScrollMsg;
class CCityBuildMsg;
class CCityGrowMsg;
class CCloseBagMsg;
class CDropBagMsg;
class CDropRodMsg;
class CGiveResourceMsg;
class CNobleActionCancelMsg;
class CNobleActionMsg;
class CPickupBagMsg;
class CProposeAllianceMsg;
class CProposeTradeMsg;
class CReqEndTurnMsg;
class CSiteBuyItemMsg;
class CSiteBuySpellMsg;
class CSiteBuyUnitMsg;
class CSiteSellItemMsg;
class CSiteTrainUnitMsg;
class CSpellCastMsg;
class CSpellResearchMsg;
class CStackBattleActionMsg;
class CStackBattleMsg;
class CStackDismissLeaderMsg;
class CStackDismissUnitMsg;
class CStackEnrollLeaderMsg;
class CStackEnrollUnitMsg;
class CStackEquipItemMsg;
class CStackExchangeItemMsg;
class CStackHealUnitMsg;
class CStackMoveMsg;
class CStackReviveUnitMsg;
class CStackSwapUnitMsg;
class CStackUpgLeaderMsg;
class CStackUsePotionMsg;
class CStackVisitMsg;

// The one way every player action reaches the rules on the server, for people
// (the request handlers) and computer players alike. A turn action of a
// player whose turn it is not is dropped silently; any other action goes to
// the rule group that owns it, and a refusal is written to the log as
// "Action <name> failed.". Server thread only.
class CServerActions
{
public:
  CServerActions(CKelServerLogic* logic, CStackActions* stack, CSpellActions* spell, CCityActions* city,
                 CNobleActions* noble, CDiplomacyActions* diplomacy, CStackManageActions* manage) noexcept;

  // A chat line from one player to another; always true.
  bool Chat(const CKelmoraID& player, const CKelmoraID& receiver, const char* text);
  bool EndTurn(const CKelmoraID& player, const CReqEndTurnMsg& request);
  bool StackMove(const CKelmoraID& player, const CStackMoveMsg& request);
  bool StackBattle(const CKelmoraID& player, const CStackBattleMsg& request);
  bool StackBattleAction(const CKelmoraID& player, const CStackBattleActionMsg& request);
  bool StackVisit(const CKelmoraID& player, const CStackVisitMsg& request);
  bool SiteBuyItem(const CKelmoraID& player, const CSiteBuyItemMsg& request);
  bool SiteSellItem(const CKelmoraID& player, const CSiteSellItemMsg& request);
  bool SiteBuySpell(const CKelmoraID& player, const CSiteBuySpellMsg& request);
  bool SiteBuyUnit(const CKelmoraID& player, const CSiteBuyUnitMsg& request);
  bool SiteTrainUnit(const CKelmoraID& player, const CSiteTrainUnitMsg& request);
  bool NobleAction(const CKelmoraID& player, const CNobleActionMsg& request);
  bool NobleActionCancel(const CKelmoraID& player, const CNobleActionCancelMsg& request);
  bool SpellCast(const CKelmoraID& player, const CSpellCastMsg& request);
  bool CastWandScroll(const CKelmoraID& player, const CCastWandScrollMsg& request);
  bool SpellResearch(const CKelmoraID& player, const CSpellResearchMsg& request);
  bool VillageGrow(const CKelmoraID& player, const CCityGrowMsg& request);
  bool CapitalBuildStruct(const CKelmoraID& player, const CCityBuildMsg& request);
  bool GiveResource(const CKelmoraID& player, const CGiveResourceMsg& request);
  bool ProposeTrade(const CKelmoraID& player, const CProposeTradeMsg& request);
  bool AcceptTrade(const CKelmoraID& player, const CAcceptTradeMsg& request);
  bool ProposeAlliance(const CKelmoraID& player, const CProposeAllianceMsg& request);
  bool AcceptAlliance(const CKelmoraID& player, const CAcceptAllianceMsg& request);
  bool BreakAlliance(const CKelmoraID& player, const CBreakAllianceMsg& request);
  bool StackSwapUnit(const CKelmoraID& player, const CStackSwapUnitMsg& request);
  bool StackEnrollLeader(const CKelmoraID& player, const CStackEnrollLeaderMsg& request);
  bool StackDismissLeader(const CKelmoraID& player, const CStackDismissLeaderMsg& request);
  bool StackEnrollUnit(const CKelmoraID& player, const CStackEnrollUnitMsg& request);
  bool StackDismissUnit(const CKelmoraID& player, const CStackDismissUnitMsg& request);
  bool StackExchangeItem(const CKelmoraID& player, const CStackExchangeItemMsg& request);
  bool StackEquipItem(const CKelmoraID& player, const CStackEquipItemMsg& request);
  bool StackUpgLeader(const CKelmoraID& player, const CStackUpgLeaderMsg& request);
  bool StackUsePotion(const CKelmoraID& player, const CStackUsePotionMsg& request);
  bool StackHealUnit(const CKelmoraID& player, const CStackHealUnitMsg& request);
  bool StackReviveUnit(const CKelmoraID& player, const CStackReviveUnitMsg& request);
  bool PickupBag(const CKelmoraID& player, const CPickupBagMsg& request);
  bool DropBag(const CKelmoraID& player, const CDropBagMsg& request);
  bool CloseBag(const CKelmoraID& player, const CCloseBagMsg& request);
  bool LeaderDropRod(const CKelmoraID& player, const CDropRodMsg& request);
  bool LeaderBreakRod(const CKelmoraID& player, const CBreakRodMsg& request);

  // The player of the slot whose turn it is; false before the first turn.
  bool IsCurrentPlayer(const CKelmoraID& player) const;

private:
  template <class Group, class Request>
  bool Run(const char* name, bool turnAction, Group* group, const CKelmoraID& player, const Request& request);

  CKelServerLogic* m_logic;
  CStackActions* m_stack;
  CSpellActions* m_spell;
  CCityActions* m_city;
  CNobleActions* m_noble;
  CDiplomacyActions* m_diplomacy;
  CStackManageActions* m_manage;
};
