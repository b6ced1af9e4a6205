#include "Popups/Tasks/LeaveGame.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Interface/CInterface.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Tasks/ITaskManagerHolder.h"
#include "Popups/Tasks/ClosePopup.h"

void LeaveGameForMenus(CPhaseGame* phase, const std::string& savedGame)
{
  auto* map = phase != nullptr ? dynamic_cast<ITaskManagerHolder*>(phase->GetCurrentScreen()) : nullptr;
  CTaskManager* tasks = map != nullptr ? map->GetTaskManager() : nullptr;
  if (tasks != nullptr && tasks->PeekTask() != nullptr)
  {
    ClosePopup(tasks->PeekTask());
  }
  if (savedGame.empty())
  {
    CKelmora::GetInstance().ReturnToMenus();
  }
  else
  {
    CKelmora::GetInstance().LoadGameFromMenus(savedGame);
  }
}
