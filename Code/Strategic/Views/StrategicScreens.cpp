/*
 * Registers with ScreenMakers a maker that builds a new CStratInterf for the phase given.
 */
#include "Strategic/Views/StrategicScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Strategic/Views/CStratInterf.h"

void InstallStrategicScreens()
{
  ScreenMakers::Set(ScreenKind::kStrategic, [](CPhaseGame& phase) { return new CStratInterf(phase); });
}
