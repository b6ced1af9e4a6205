/*
 * Registers one maker for each of two screen kinds; a maker returns a newly allocated screen bound
 * to the phase it is given.
 */
#include "Popups/Ending/InstallEndScreens.h"

#include "App/Phases/CPhaseEndGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Popups/Ending/CEndScenarioInterf.h"
#include "Popups/Ending/CFakeCarryOver.h"

void InstallEndScreens()
{
  ScreenMakers::Set(ScreenKind::kEndScenario,
                    [](CPhaseEndGame& phase) { return new CEndScenarioInterf(&phase); });
  ScreenMakers::Set(ScreenKind::kCarryOver, [](CPhaseEndGame& phase) { return new CFakeCarryOver(&phase); });
}
