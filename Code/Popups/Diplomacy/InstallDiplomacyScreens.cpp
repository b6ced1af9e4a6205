/*
 * Fills ScreenMakers with the makers for diplomacy: one builds the diplomacy view straight from
 * the phase, the others turn an incoming command into a task. A command arrives as the base
 * CCommandMsg and is cast to the message type that belongs to the screen kind, then handed to the
 * new task. A maker may also return null, which means that no task is made.
 */
#include "Popups/Diplomacy/InstallDiplomacyScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Diplomacy/Tasks/CTaskAllianceResult.h"
#include "Popups/Diplomacy/Tasks/CTaskGiveGoldResult.h"
#include "Popups/Diplomacy/Tasks/CTaskProposeAlliance.h"
#include "Popups/Diplomacy/Tasks/CTaskProposeTrade.h"
#include "Popups/Diplomacy/Tasks/CTaskTradeAccept.h"
#include "Popups/Diplomacy/View/CDiplomacyInterf.h"

void InstallDiplomacyScreens()
{
  ScreenMakers::Set(ScreenKind::kDiplomacy, [](CPhaseGame& phase) { return new CDiplomacyInterf(phase); });
  // The server sends these to the player concerned only; the view lets
  // the others' go.
  ScreenMakers::Set(
      ScreenKind::kProposeAlliance,
      [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
      { return new CTaskProposeAlliance(manager, &phase, static_cast<CCmdProposeAllianceMsg*>(command)); });
  // Passed on without a cast because more than one message type comes here: the task itself finds
  // out whether it holds an answer or a broken alliance.
  ScreenMakers::Set(ScreenKind::kAllianceResult,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    { return new CTaskAllianceResult(manager, &phase, command); });
  ScreenMakers::Set(ScreenKind::kGoldGift,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      // The cast is unchecked, so this screen kind must be asked for with a gold
                      // gift command only.
                      auto* gift = static_cast<CCmdGiveGoldMsg*>(command);
                      const CKelmoraID receiver = gift->GetReceiver();
                      // A gift is told to its receiver alone; for another player's gift no task is
                      // created.
                      if (!CKelmoraID::Equal(&receiver, phase.GetPlayerId()))
                        return nullptr;
                      return new CTaskGiveGoldResult(manager, &phase, gift);
                    });
  ScreenMakers::Set(
      ScreenKind::kProposeTrade,
      [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
      { return new CTaskProposeTrade(manager, &phase, static_cast<CCmdProposeTradeMsg*>(command)); });
  ScreenMakers::Set(ScreenKind::kTradeAccept,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask* {
                      return new CTaskTradeAccept(manager, &phase, static_cast<CCmdTradeAcceptMsg*>(command));
                    });
}
