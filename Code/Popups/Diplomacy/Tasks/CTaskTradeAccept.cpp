/*
 * Puts the buyer's name and the yes or no from the command into one text and shows it in a message
 * box.
 */
#include "Popups/Diplomacy/Tasks/CTaskTradeAccept.h"

#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "Client/Session/CPhase.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"

CTaskTradeAccept::CTaskTradeAccept(CTaskManager* manager, CPhase* phase, CCmdTradeAcceptMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  ShowBox(TradeAnswerText(DiploPlayerName(phase->GetObjectMap(), command->GetBuyer()), command->IsAccepted())
              .c_str());
}
