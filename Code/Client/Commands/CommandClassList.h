#pragma once

#include "Client/Commands/CCmdAcceptAllianceMsg.h"
#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdBreakAllianceMsg.h"
#include "Client/Commands/CCmdCastSpellMsg.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Commands/CCmdCheatMsg.h"
#include "Client/Commands/CCmdCityGrowMsg.h"
#include "Client/Commands/CCmdCloseBagMsg.h"
#include "Client/Commands/CCmdDiscoverSpyMsg.h"
#include "Client/Commands/CCmdEndTurnMsg.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Commands/CCmdOccupyCityMsg.h"
#include "Client/Commands/CCmdOpenBagMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CCmdStackAppearMsg.h"
#include "Client/Commands/CCmdStackDestroyedMsg.h"
#include "Client/Commands/CCmdStackEnterCityMsg.h"
#include "Client/Commands/CCmdStackExitCityMsg.h"
#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CCmdTerrainChangeMsg.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"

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
