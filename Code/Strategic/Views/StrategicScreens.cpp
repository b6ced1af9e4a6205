#include "Strategic/Views/StrategicScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Strategic/City/InstallCapitalLoaders.h"
#include "Strategic/Views/CStratInterf.h"

void InstallStrategicScreens()
{
  CPhaseGame::SetScreenMaker(GameScreen::kStrategic,
                             [](CPhaseGame& phase) { return new CStratInterf(phase); });
  InstallCapitalLoaders();
}
