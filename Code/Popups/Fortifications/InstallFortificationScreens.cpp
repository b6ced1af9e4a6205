#include "Popups/Fortifications/InstallFortificationScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Popups/Fortifications/CCapitalInterf.h"
#include "Popups/Fortifications/CCityInterf.h"

void InstallFortificationScreens()
{
  ScreenMakers::Set(ScreenKind::kCapital, [](CPhaseGame& phase) { return new CCapitalInterf(phase); });
  ScreenMakers::Set(ScreenKind::kCity,
                    [](CPhaseGame& phase) { return new CCityInterf(phase, phase.GetShownCity()); });
  // A village's screen replaces the map as the capital's does; no task of
  // the map stays behind it.
  ScreenMakers::Set(
      ScreenKind::kVillageOnMap,
      [](CTaskManager*, CPhaseGame& phase, const CKelmoraID& village, const CKelmoraID*) -> ITask*
      {
        phase.ShowCity(village);
        return nullptr;
      });
}
