#pragma once

#include "Client/CCmdAcceptAllianceMsg.h"
#include "Client/CCmdBattleChooseActionMsg.h"
#include "Client/CCmdBattleResultMsg.h"
#include "Client/CCmdBattleStartMsg.h"
#include "Client/CCmdBeginTurnMsg.h"
#include "Client/CCmdBreakAllianceMsg.h"
#include "Client/CCmdCastSpellMsg.h"
#include "Client/CCmdChatMsg.h"
#include "Client/CCmdCheatMsg.h"
#include "Client/CCmdCityGrowMsg.h"
#include "Client/CCmdCloseBagMsg.h"
#include "Client/CCmdDiscoverSpyMsg.h"
#include "Client/CCmdEndTurnMsg.h"
#include "Client/CCmdEraseObjMsg.h"
#include "Client/CCmdGameSavedMsg.h"
#include "Client/CCmdGiveGoldMsg.h"
#include "Client/CCmdLootRuinMsg.h"
#include "Client/CCmdMoveStackMsg.h"
#include "Client/CCmdNobleActionMsg.h"
#include "Client/CCmdNobleResultMsg.h"
#include "Client/CCmdOccupyCityMsg.h"
#include "Client/CCmdOpenBagMsg.h"
#include "Client/CCmdPickupBagMsg.h"
#include "Client/CCmdProposeAllianceMsg.h"
#include "Client/CCmdProposeTradeMsg.h"
#include "Client/CCmdScenarioEndMsg.h"
#include "Client/CCmdStackAppearMsg.h"
#include "Client/CCmdStackDestroyedMsg.h"
#include "Client/CCmdStackEnterCityMsg.h"
#include "Client/CCmdStackExitCityMsg.h"
#include "Client/CCmdStackIllusionMsg.h"
#include "Client/CCmdStackVisitMsg.h"
#include "Client/CCmdTerrainChangeMsg.h"
#include "Client/CCmdTradeAcceptMsg.h"
#include "Client/CCmdTurnInfoMsg.h"
#include "Client/CCmdUpdateObjMsg.h"

#include <type_traits>

// Every command class, once: the factory and the queue's message map are
// built from this list.
template <class... Commands> struct CommandClassList
{
  // Calls f(std::type_identity<C>{}) for every class C in the list.
  template <class F> static void ForEach(F&& f) { (f(std::type_identity<Commands>{}), ...); }
};

using AllCommandClasses =
    CommandClassList<CCmdAcceptAllianceMsg, CCmdBattleChooseActionMsg, CCmdBattleResultMsg,
                     CCmdBattleStartMsg, CCmdBeginTurnMsg, CCmdBreakAllianceMsg, CCmdCastSpellMsg,
                     CCmdChatMsg, CCmdCheatMsg, CCmdCityGrowMsg, CCmdCloseBagMsg, CCmdDiscoverSpyMsg,
                     CCmdEndTurnMsg, CCmdEraseObjMsg, CCmdGameSavedMsg, CCmdGiveGoldMsg, CCmdLootRuinMsg,
                     CCmdMoveStackMsg, CCmdNobleActionMsg, CCmdNobleResultMsg, CCmdOccupyCityMsg,
                     CCmdOpenBagMsg, CCmdPickupBagMsg, CCmdProposeAllianceMsg, CCmdProposeTradeMsg,
                     CCmdScenarioEndMsg, CCmdStackAppearMsg, CCmdStackDestroyedMsg, CCmdStackEnterCityMsg,
                     CCmdStackExitCityMsg, CCmdStackIllusionMsg, CCmdStackVisitMsg, CCmdTerrainChangeMsg,
                     CCmdTradeAcceptMsg, CCmdTurnInfoMsg, CCmdUpdateObjMsg>;
