#include "Popups/Tasks/ClosePopup.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"

void ClosePopup(ITask* openingTask)
{
  ReplacePopupTask(openingTask, nullptr);
}

void ReplacePopupTask(ITask* openingTask, ITask* next)
{
  CTaskManager* manager = openingTask != nullptr ? openingTask->GetTaskManager() : nullptr;
  if (manager == nullptr || manager->PeekTask() != openingTask)
  {
    // Already ended (a second confirmation in the same pass): whatever
    // the manager holds now is not this popup's to replace.
    delete next;
    return;
  }
  ITask* ending = manager->ReleaseTask();
  manager->SetTask(next);
  DeleteLater(ending);
}
