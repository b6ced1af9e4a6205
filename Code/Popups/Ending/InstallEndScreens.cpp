#include "Popups/Ending/InstallEndScreens.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Popups/Ending/CEndScenarioInterf.h"
#include "Popups/Ending/CFakeCarryOver.h"

void InstallEndScreens()
{
  CPhaseEndGame::SetScreenMaker(CPhaseEndGame::Screen::kEndScenario,
                                [](CPhaseEndGame& phase) { return new CEndScenarioInterf(&phase); });
  CPhaseEndGame::SetScreenMaker(CPhaseEndGame::Screen::kCarryOver,
                                [](CPhaseEndGame& phase) { return new CFakeCarryOver(&phase); });
}
