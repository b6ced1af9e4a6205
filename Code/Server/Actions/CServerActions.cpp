#include "Server/Actions/CServerActions.h"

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
#include "Server/Actions/CCityActions.h"
#include "Server/Actions/CDiplomacyActions.h"
#include "Server/Actions/CNobleActions.h"
#include "Server/Actions/CSpellActions.h"
#include "Server/Actions/CStackActions.h"
#include "Server/Actions/CStackManageActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/ServerEnvironment.h"

CServerActions::CServerActions(CKelServerLogic* logic, CStackActions* stack, CSpellActions* spell,
                               CCityActions* city, CNobleActions* noble, CDiplomacyActions* diplomacy,
                               CStackManageActions* manage) noexcept
    : m_logic(logic), m_stack(stack), m_spell(spell), m_city(city), m_noble(noble), m_diplomacy(diplomacy),
      m_manage(manage)
{
}

bool CServerActions::IsCurrentPlayer(const CKelmoraID& player) const
{
  const PlayerSlot* slot = m_logic->GetCurrentPlayerSlot();
  return slot != nullptr && slot->playerId == player;
}

template <class Group, class Request>
bool CServerActions::Run(const char* name, bool turnAction, Group* group, const CKelmoraID& player,
                         const Request& request)
{
  if (turnAction && !IsCurrentPlayer(player))
  {
    return false;
  }
  const bool result = group->Perform(player, request);
  if (!result)
  {
    ServerLog("Action %s failed.\n", name);
  }
  return result;
}

bool CServerActions::Chat(const CKelmoraID& player, const CKelmoraID& receiver, const char* text)
{
  return m_logic->Chat(player, receiver, text);
}

bool CServerActions::EndTurn(const CKelmoraID& player, const CReqEndTurnMsg& request)
{
  return Run("EndTurn", true, m_logic, player, request);
}

bool CServerActions::StackMove(const CKelmoraID& player, const CStackMoveMsg& request)
{
  return Run("StackMove", true, m_stack, player, request);
}

bool CServerActions::StackBattle(const CKelmoraID& player, const CStackBattleMsg& request)
{
  return Run("StackBattle", true, m_stack, player, request);
}

bool CServerActions::StackBattleAction(const CKelmoraID& player, const CStackBattleActionMsg& request)
{
  return Run("StackBattleAction", false, m_stack, player, request);
}

bool CServerActions::StackVisit(const CKelmoraID& player, const CStackVisitMsg& request)
{
  return Run("StackVisit", true, m_stack, player, request);
}

bool CServerActions::SiteBuyItem(const CKelmoraID& player, const CSiteBuyItemMsg& request)
{
  return Run("SiteBuyItem", true, m_stack, player, request);
}

bool CServerActions::SiteSellItem(const CKelmoraID& player, const CSiteSellItemMsg& request)
{
  return Run("SiteSellItem", true, m_stack, player, request);
}

bool CServerActions::SiteBuySpell(const CKelmoraID& player, const CSiteBuySpellMsg& request)
{
  return Run("SiteBuySpell", true, m_stack, player, request);
}

bool CServerActions::SiteBuyUnit(const CKelmoraID& player, const CSiteBuyUnitMsg& request)
{
  return Run("SiteBuyUnit", true, m_stack, player, request);
}

bool CServerActions::SiteTrainUnit(const CKelmoraID& player, const CSiteTrainUnitMsg& request)
{
  return Run("SiteTrainUnit", true, m_stack, player, request);
}

bool CServerActions::NobleAction(const CKelmoraID& player, const CNobleActionMsg& request)
{
  return Run("NobleAction", true, m_noble, player, request);
}

bool CServerActions::NobleActionCancel(const CKelmoraID& player, const CNobleActionCancelMsg& request)
{
  return Run("NobleActionCancel", true, m_noble, player, request);
}

bool CServerActions::SpellCast(const CKelmoraID& player, const CSpellCastMsg& request)
{
  return Run("SpellCast", true, m_spell, player, request);
}

bool CServerActions::CastWandScroll(const CKelmoraID& player, const CCastWandScrollMsg& request)
{
  return Run("CastWandScroll", true, m_spell, player, request);
}

bool CServerActions::SpellResearch(const CKelmoraID& player, const CSpellResearchMsg& request)
{
  return Run("SpellResearch", true, m_spell, player, request);
}

bool CServerActions::VillageGrow(const CKelmoraID& player, const CCityGrowMsg& request)
{
  return Run("VillageGrow", false, m_city, player, request);
}

bool CServerActions::CapitalBuildStruct(const CKelmoraID& player, const CCityBuildMsg& request)
{
  return Run("CapitalBuildStruct", false, m_city, player, request);
}

bool CServerActions::GiveResource(const CKelmoraID& player, const CGiveResourceMsg& request)
{
  return Run("GiveResource", false, m_diplomacy, player, request);
}

bool CServerActions::ProposeTrade(const CKelmoraID& player, const CProposeTradeMsg& request)
{
  return Run("ProposeTrade", false, m_diplomacy, player, request);
}

bool CServerActions::AcceptTrade(const CKelmoraID& player, const CAcceptTradeMsg& request)
{
  return Run("AcceptTrade", false, m_diplomacy, player, request);
}

bool CServerActions::ProposeAlliance(const CKelmoraID& player, const CProposeAllianceMsg& request)
{
  return Run("ProposeAlliance", false, m_diplomacy, player, request);
}

bool CServerActions::AcceptAlliance(const CKelmoraID& player, const CAcceptAllianceMsg& request)
{
  return Run("AcceptAlliance", false, m_diplomacy, player, request);
}

bool CServerActions::BreakAlliance(const CKelmoraID& player, const CBreakAllianceMsg& request)
{
  return Run("BreakAlliance", false, m_diplomacy, player, request);
}

bool CServerActions::StackSwapUnit(const CKelmoraID& player, const CStackSwapUnitMsg& request)
{
  return Run("StackSwapUnit", false, m_manage, player, request);
}

bool CServerActions::StackEnrollLeader(const CKelmoraID& player, const CStackEnrollLeaderMsg& request)
{
  return Run("StackEnrollLeader", false, m_manage, player, request);
}

bool CServerActions::StackDismissLeader(const CKelmoraID& player, const CStackDismissLeaderMsg& request)
{
  return Run("StackDismissLeader", false, m_manage, player, request);
}

bool CServerActions::StackEnrollUnit(const CKelmoraID& player, const CStackEnrollUnitMsg& request)
{
  return Run("StackEnrollUnit", false, m_manage, player, request);
}

bool CServerActions::StackDismissUnit(const CKelmoraID& player, const CStackDismissUnitMsg& request)
{
  return Run("StackDismissUnit", false, m_manage, player, request);
}

bool CServerActions::StackExchangeItem(const CKelmoraID& player, const CStackExchangeItemMsg& request)
{
  return Run("StackExchangeItem", false, m_manage, player, request);
}

bool CServerActions::StackEquipItem(const CKelmoraID& player, const CStackEquipItemMsg& request)
{
  return Run("StackEquipItem", false, m_manage, player, request);
}

bool CServerActions::StackUpgLeader(const CKelmoraID& player, const CStackUpgLeaderMsg& request)
{
  return Run("StackUpgLeader", false, m_manage, player, request);
}

bool CServerActions::StackUsePotion(const CKelmoraID& player, const CStackUsePotionMsg& request)
{
  return Run("StackUsePotion", false, m_manage, player, request);
}

bool CServerActions::StackHealUnit(const CKelmoraID& player, const CStackHealUnitMsg& request)
{
  return Run("StackHealUnit", false, m_manage, player, request);
}

bool CServerActions::StackReviveUnit(const CKelmoraID& player, const CStackReviveUnitMsg& request)
{
  return Run("StackReviveUnit", false, m_manage, player, request);
}

bool CServerActions::PickupBag(const CKelmoraID& player, const CPickupBagMsg& request)
{
  return Run("PickupBag", false, m_manage, player, request);
}

bool CServerActions::DropBag(const CKelmoraID& player, const CDropBagMsg& request)
{
  return Run("DropBag", false, m_manage, player, request);
}

bool CServerActions::CloseBag(const CKelmoraID& player, const CCloseBagMsg& request)
{
  return Run("CloseBag", false, m_manage, player, request);
}

bool CServerActions::LeaderDropRod(const CKelmoraID& player, const CDropRodMsg& request)
{
  return Run("LeaderDropRod", false, m_stack, player, request);
}

bool CServerActions::LeaderBreakRod(const CKelmoraID& player, const CBreakRodMsg& request)
{
  return Run("LeaderBreakRod", false, m_stack, player, request);
}
