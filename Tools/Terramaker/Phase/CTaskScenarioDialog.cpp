/*
 * Keeps one scenario-wide dialog on screen for as long as the task lives and acts as that dialog's
 * host, forwarding its requests to the phase. The dialog is owned here, and m_shown records
 * whether it still has to be taken off the screen.
 */
#include "Terramaker/Phase/CTaskScenarioDialog.h"

#include "Interface/CInterface.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Terramaker/Phase/CPhase.h"
#include "Terramaker/Session/EditorSession.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"

namespace terramaker
{
CTaskScenarioDialog::CTaskScenarioDialog(CTaskManager* manager, CPhase& phase, ScenarioDialog which)
    : CFreeTask(manager), m_phase(phase)
{
  // The dialog receives this task as its host during construction; m_phase is already set by then.
  // A null result leaves m_shown false.
  m_dialog = MakeScenarioDialog(*this, which);
  if (m_dialog && GetInterfManager() != nullptr)
  {
    GetInterfManager()->ShowInterface(m_dialog.get());
    m_shown = true;
  }
}

CTaskScenarioDialog::~CTaskScenarioDialog()
{
  Hide();
}

void CTaskScenarioDialog::Hide()
{
  // CloseDialog hides first and the destructor hides again, so the flag turns the second call into
  // a no-op.
  if (m_shown && GetInterfManager() != nullptr)
    GetInterfManager()->HideInterface(m_dialog.get());
  m_shown = false;
}

IKelmoraObjectMap* CTaskScenarioDialog::GetObjectMap()
{
  return m_phase.GetObjectMap();
}

void CTaskScenarioDialog::SetModified()
{
  m_phase.SetModified(true);
}

void CTaskScenarioDialog::ShowObject(const CKelmoraID& objectId)
{
  ShowChangedObject(m_phase.GetObjectMap(), objectId);
}

// Called from the dialog's own button: the dialog leaves the screen now and
// goes with the task once that button's handler has returned.
void CTaskScenarioDialog::CloseDialog()
{
  Hide();
  GetTaskManager()->EndTask(this);
}

bool CTaskScenarioDialog::IsNameOfAnotherScenario(const std::string& name) const
{
  return m_phase.GetSession().IsNameOfAnotherScenario(name);
}

void CTaskScenarioDialog::ShowEncyclopedia(const CKelmoraID& objectId, int flags)
{
  m_phase.ShowEncyclopedia(objectId, flags);
}
}
