#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Events/CTaskEventNotice.h"

class CCmdProposeAllianceMsg;
class CDiploMsgBox;
class CPhaseGame;

// Another player offers an alliance: the box asks, the answer goes to the
// server, and the proposal is given back to the queue.
class CTaskProposeAlliance : public CTaskEventNotice
{
public:
  CTaskProposeAlliance(CTaskManager* manager, CPhaseGame* phase, CCmdProposeAllianceMsg* command);

  void OnAnswer(CDiploMsgBox* box, bool yes);

private:
  CPhaseGame* m_phase;
  CKelmoraID m_proposer;
};
