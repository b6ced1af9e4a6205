#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCmdTradeAcceptMsg;
class CPhase;

// The other player's answer to this player's trade offer: a one-button
// box. The task owns the box and removes it when it ends, its button
// ending the task.
class CTaskTradeAccept : public CTaskEventNotice
{
public:
  CTaskTradeAccept(CTaskManager* manager, CPhase* phase, CCmdTradeAcceptMsg* command);
};
