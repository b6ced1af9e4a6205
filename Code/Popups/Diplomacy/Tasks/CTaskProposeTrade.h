#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCmdProposeTradeMsg;
class CPhaseGame;

// Another player offers an item or a spell for gold: the offer popup
// answers and ends the task, which gives the offer back to the queue.
class CTaskProposeTrade : public CTaskEventNotice
{
public:
  CTaskProposeTrade(CTaskManager* manager, CPhaseGame* phase, CCmdProposeTradeMsg* command);
};
