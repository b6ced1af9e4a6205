#include "Popups/Briefing/InstallBriefings.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Popups/Briefing/CBriefingBase.h"

void InstallBriefings()
{
  ScreenMakers::Set(ScreenKind::kBriefing, [](CPhaseGame& phase) { return new CBriefingInterf(&phase); });
  ScreenMakers::Set(ScreenKind::kBriefingInGame,
                    [](CPhaseGame& phase) { return new CBriefingInGame(&phase); });
}
