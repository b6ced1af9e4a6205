/*
 * Ties the display of a dialog to the life of a task: Show takes ownership and displays it, and
 * the destructor takes it down.
 */
#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Tasks/ITaskManagerHolder.h"
#include "Popups/Tasks/ClosePopup.h"

namespace terramaker
{
CDialogTask::CDialogTask(ITaskManagerHolder* owner)
    : m_owner(owner), m_manager(owner ? owner->GetTaskManager() : nullptr)
{
}

CDialogTask::~CDialogTask()
{
  // The dialog is hidden while it still exists, as m_dialog is destroyed only after this body.
  if (m_dialog)
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->HideInterface(m_dialog.get());
}

void CDialogTask::Show(CInterface* dialog)
{
  m_dialog.reset(dialog);
  if (m_dialog)
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->ShowInterface(m_dialog.get());
}

void CDialogTask::EndTask()
{
  ClosePopup(this);
}
}
