/*
 * Asks the player whether to accept an alliance and passes the reply to the phase. The box calls
 * OnAnswer, which ends the task.
 */
#include "Popups/Diplomacy/Tasks/CTaskProposeAlliance.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBoxHandler.h"

CTaskProposeAlliance::CTaskProposeAlliance(CTaskManager* manager, CPhaseGame* phase,
                                           CCmdProposeAllianceMsg* command)
    : CTaskEventNotice(manager, phase, command), m_phase(phase), m_proposer(command->GetProposer())
{
  const std::string text = DiploPlayerText("X005TA0289", phase->GetObjectMap(), m_proposer);
  Show(new CDiploMsgBox(
      this, phase, m_proposer, text.c_str(), false,
      new CDiploMsgBoxHandlerTempl<CTaskProposeAlliance>(this, &CTaskProposeAlliance::OnAnswer)));
}

void CTaskProposeAlliance::OnAnswer(CDiploMsgBox*, bool yes)
{
  // A task that has already ended must not send another reply.
  if (HasEnded())
    return;
  // A refusal is sent too, and the reply goes out before the task ends.
  m_phase->AcceptAlliance(m_proposer, yes);
  End();
}
