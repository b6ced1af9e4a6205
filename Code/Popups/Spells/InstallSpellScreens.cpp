#include "Popups/Spells/InstallSpellScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Spells/Book/CSpellCastInterf.h"
#include "Popups/Spells/Book/CWandScrollInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Strategic/Tasks/MapScreenTasks.h"
#include "Strategic/Views/CMainView.h"

void InstallSpellScreens()
{
  CMainView::SetPopupTaskMaker(CMainView::Popup::kSpellCast,
                               [](CTaskManager* manager, CPhaseGame& phase) -> ITask* {
                                 return new CTaskOpenInterf<CSpellCastInterf, CPhaseGame>(manager, &phase);
                               });
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kWandScroll,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID*) -> ITask*
      { return new CTaskOpenInterfParam<CWandScrollInterf>(manager, &phase, stack); });
}
