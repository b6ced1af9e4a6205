#include "Popups/Options/InstallGameMenu.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Strategic/Views/CMainView.h"

void InstallGameMenu()
{
  CMainView::SetPopupTaskMaker(CMainView::Popup::kOptions,
                               [](CTaskManager* manager, CPhaseGame& phase) -> ITask*
                               { return new CTaskOpenInterf<COptionInterf, CPhaseGame>(manager, &phase); });
}
