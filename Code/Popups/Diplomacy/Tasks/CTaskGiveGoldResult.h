#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCmdGiveGoldMsg;
class CDiploMsgBox;
class CPhaseGame;

// Another player gave this player gold: a one-button box with the giver's
// portrait and the amount.
class CTaskGiveGoldResult : public CTaskEventNotice
{
public:
  CTaskGiveGoldResult(CTaskManager* manager, CPhaseGame* phase, CCmdGiveGoldMsg* command);

  void OnClose(CDiploMsgBox* box, bool accepted);
};
