/*
 * Registers a maker for each spell screen with ScreenMakers. The lambdas capture nothing: manager,
 * phase and stack id arrive with each call, and each call creates a new task. The wand maker
 * ignores its last argument.
 */
#include "Popups/Spells/InstallSpellScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Popups/Spells/Book/CSpellCastInterf.h"
#include "Popups/Spells/Book/CWandScrollInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"

void InstallSpellScreens()
{
  ScreenMakers::Set(ScreenKind::kSpellCast,
                    [](CTaskManager* manager, CPhaseGame& phase) -> ITask*
                    { return new CTaskOpenInterf<CSpellCastInterf, CPhaseGame>(manager, &phase); });
  ScreenMakers::Set(
      ScreenKind::kWandScroll,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID*) -> ITask*
      { return new CTaskOpenInterfParam<CWandScrollInterf>(manager, &phase, stack); });
}
