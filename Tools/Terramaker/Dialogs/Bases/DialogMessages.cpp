/*
 * Turns a text identifier into a message box task on the dialog's task manager. A null dialog, or
 * one without a manager, shows nothing and reports nothing.
 */
#include "Terramaker/Dialogs/Bases/DialogMessages.h"

#include "Base/CKelmoraID.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Tasks/ITaskManagerHolder.h"
#include "Interface/Texts/InterfText.h"

#include <string>

namespace terramaker
{
void TellInDialog(ITaskManagerHolder* dialog, const char* textId)
{
  CTaskManager* manager = dialog ? dialog->GetTaskManager() : nullptr;
  if (manager == nullptr)
    return;
  const std::string text = InterfText(CKelmoraID(textId));
  // The task gets a pointer into the local string, which stays alive until SetTask has returned.
  manager->SetTask(new CTaskMsgBox(manager, text.c_str(), 0, nullptr, nullptr, true));
}
}
