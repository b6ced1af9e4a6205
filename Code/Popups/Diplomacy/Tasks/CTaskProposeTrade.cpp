/*
 * Turns a received trade proposal into an offer popup: the constructor takes seller, object,
 * holder and price from the command and passes them to COfferInterf.
 */
#include "Popups/Diplomacy/Tasks/CTaskProposeTrade.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Popups/Diplomacy/Trade/COfferInterf.h"

CTaskProposeTrade::CTaskProposeTrade(CTaskManager* manager, CPhaseGame* phase, CCmdProposeTradeMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  Show(new COfferInterf(this, phase, command->GetSeller(), command->GetObject(), command->GetHolder(),
                        command->GetPrice()));
}
