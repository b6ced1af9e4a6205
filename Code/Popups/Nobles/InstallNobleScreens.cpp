/*
 * Sets the maker that turns a noble's action command into a task: the mission list when actions
 * are offered, a message box with the reason when there are none, or no task.
 */
#include "Popups/Nobles/InstallNobleScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Commands/CCmdNobleActionMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Nobles/Rules/NobleActionRows.h"
#include "Popups/Nobles/Screens/CNobleActionInterf.h"
#include "Popups/Tasks/CKelTaskExclInterf.h"
#include "Strategic/Tasks/CKelTaskMsgBox.h"

void InstallNobleScreens()
{
  ScreenMakers::Set(
      ScreenKind::kNobleAction,
      [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
      {
        // The cast is unchecked, so this screen kind must be asked for only with a
        // CCmdNobleActionMsg.
        auto* noble = static_cast<CCmdNobleActionMsg*>(command);
        if (noble->GetLocalOwner() == nullptr)
          return nullptr;
        if (!noble->GetActionIds().IsEmpty())
          return new CKelTaskExclInterf<CNobleActionInterf, CCmdNobleActionMsg>(manager, &phase, noble);
        // Null for a target of a kind without such a text; no box is opened then.
        const char* text = NobleNoActionTextId(phase.GetObjectMap(), noble->GetTarget());
        if (text == nullptr)
          return nullptr;
        return new CKelTaskMsgBox(command, manager, InterfText(CKelmoraID(text)), 0, nullptr, nullptr, true);
      });
}
