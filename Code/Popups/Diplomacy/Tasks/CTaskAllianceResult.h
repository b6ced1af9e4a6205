#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCommandMsg;
class CDiploMsgBox;
class CPhaseGame;

// The other player's answer to this player's alliance proposal, or the
// break of an alliance: a one-button box with the other player's portrait
// and the sound of the news.
class CTaskAllianceResult : public CTaskEventNotice
{
public:
  // The command is an answer to a proposal or a break of an alliance.
  CTaskAllianceResult(CTaskManager* manager, CPhaseGame* phase, CCommandMsg* command);

  void OnClose(CDiploMsgBox* box, bool accepted);
};
