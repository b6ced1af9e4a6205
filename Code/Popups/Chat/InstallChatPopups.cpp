/*
 * Registers two task makers with ScreenMakers, each opening its interface through CTaskOpenInterf.
 * The message popup gets both phase and command, the chat window just the phase.
 */
#include "Popups/Chat/InstallChatPopups.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Chat/CAIChatInterf.h"
#include "Popups/Chat/CChatInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"

void InstallChatPopups()
{
  ScreenMakers::Set(ScreenKind::kChatLine,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      // The context is a local passed by address, so the pointer must not be kept
                      // once the maker returns.
                      SAiChatContext context{&phase, static_cast<CCmdChatMsg*>(command)};
                      return new CTaskOpenInterf<CAIChatInterf, SAiChatContext>(manager, &context);
                    });
  ScreenMakers::Set(ScreenKind::kChat,
                    [](CTaskManager* manager, CPhaseGame& phase) -> ITask*
                    { return new CTaskOpenInterf<CChatInterf, CPhaseGame>(manager, &phase); });
}
