/*
 * Registers the maker for the options screen, which opens the options popup as a task over the
 * game phase.
 */
#include "Popups/Options/InstallGameMenu.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"

void InstallGameMenu()
{
  ScreenMakers::Set(ScreenKind::kOptions,
                    [](CTaskManager* manager, CPhaseGame& phase) -> ITask*
                    { return new CTaskOpenInterf<COptionInterf, CPhaseGame>(manager, &phase); });
}
