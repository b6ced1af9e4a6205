#include "Popups/Events/InstallEventPopups.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Events/CTaskBeginTurn.h"
#include "Strategic/Views/CMainView.h"

void InstallEventPopups()
{
  // Commands of other players never reach the makers: the view lets them go.
  CMainView::SetCommandTaskMaker(
      kCmdTurnInfo, [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command)
      { return new CTaskBeginTurn(manager, &phase, static_cast<CCmdTurnInfoMsg*>(command)); });
}
