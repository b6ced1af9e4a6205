#include "Popups/Briefing/InstallBriefings.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Briefing/CBriefingBase.h"

void InstallBriefings()
{
  CPhaseGame::SetScreenMaker(GameScreen::kBriefing,
                             [](CPhaseGame& phase) { return new CBriefingInterf(&phase); });
  CPhaseGame::SetScreenMaker(GameScreen::kBriefingInGame,
                             [](CPhaseGame& phase) { return new CBriefingInGame(&phase); });
}
