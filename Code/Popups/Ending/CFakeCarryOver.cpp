/*
 * Opens the carry-over choice through a task set on the task manager.
 */
#include "Popups/Ending/CFakeCarryOver.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Ending/CCarryOverInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"

CFakeCarryOver::CFakeCarryOver(CPhaseEndGame* phase)
    : CKelFullScreenInterf("DLG_FAKE_CARRY_OVER", phase), m_phase(phase)
{
}

void CFakeCarryOver::OnActivate(bool active, bool byApplication)
{
  CKelFullScreenInterf::OnActivate(active, byApplication);
  if (!active || !m_first)
    return;
  // Cleared before the task is set, so activations during or after the choice do not open another.
  m_first = false;
  CTaskManager* tasks = GetTaskManager();
  tasks->SetTask(new CTaskOpenInterf<CCarryOverInterf, CPhaseEndGame>(tasks, m_phase));
}
