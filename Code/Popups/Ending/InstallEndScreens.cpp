#include "Popups/Ending/InstallEndScreens.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Popups/Ending/CEndScenarioInterf.h"

void InstallEndScreens()
{
  CPhaseEndGame::SetScreenMaker(CPhaseEndGame::Screen::kEndScenario,
                                [](CPhaseEndGame& phase) { return new CEndScenarioInterf(&phase); });
}
