#include "Popups/Fortifications/InstallFortificationScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Fortifications/CCapitalInterf.h"
#include "Popups/Fortifications/CCityInterf.h"
#include "Strategic/Tasks/MapScreenTasks.h"

void InstallFortificationScreens()
{
  CPhaseGame::SetScreenMaker(GameScreen::kCapital,
                             [](CPhaseGame& phase) { return new CCapitalInterf(phase); });
  CPhaseGame::SetScreenMaker(GameScreen::kCity,
                             [](CPhaseGame& phase) { return new CCityInterf(phase, phase.GetShownCity()); });
  // A village's screen replaces the map as the capital's does; no task of
  // the map stays behind it.
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kCity,
      [](CTaskManager*, CPhaseGame& phase, const CKelmoraID& village, const CKelmoraID*) -> ITask*
      {
        phase.ShowCity(village);
        return nullptr;
      });
}
