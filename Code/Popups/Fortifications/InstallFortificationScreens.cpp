#include "Popups/Fortifications/InstallFortificationScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Fortifications/CCapitalInterf.h"

void InstallFortificationScreens()
{
  CPhaseGame::SetScreenMaker(GameScreen::kCapital,
                             [](CPhaseGame& phase) { return new CCapitalInterf(phase); });
}
