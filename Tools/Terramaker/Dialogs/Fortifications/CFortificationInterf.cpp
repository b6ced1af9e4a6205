/*
 * Gives the city and capital dialogs their common ground: it keeps the id of the edited
 * fortification, looks the object up afresh on each request, and passes modification, redraw and
 * closing on to the host if there is one.
 */
#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"

#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinforcement.h"

namespace terramaker
{
CFortificationInterf::CFortificationInterf(const char* dialogName, IDialogHost* host,
                                           const CKelmoraID& fortificationId)
    : CScenBaseInterf(dialogName, host), m_fortificationId(fortificationId)
{
}

CFortificationInterf::~CFortificationInterf() = default;

void CFortificationInterf::SetModified()
{
  if (GetHost())
    GetHost()->SetModified();
}

CFortification* CFortificationInterf::FindFortification() const
{
  return FindObjectAs<CFortification>(GetObjectMap(), &m_fortificationId);
}

void CFortificationInterf::OnReinforcement()
{
  GetTaskManager()->SetTask(new CTaskReinforcement(this, m_fortificationId));
}

void CFortificationInterf::ShowAndClose()
{
  if (GetHost())
  {
    // Done before the close: the dialog, and with it the id passed here, is only kept until
    // CloseDialog.
    GetHost()->ShowObject(m_fortificationId);
    GetHost()->CloseDialog();
  }
}
}
