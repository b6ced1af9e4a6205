#include "Popups/Stacks/InstallStackScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Stacks/CExchangeInterf.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/MapScreenTasks.h"

void InstallStackScreens()
{
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kManageStack,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID*) -> ITask*
      { return new CTaskOpenInterfParam<CManageStkInterf>(manager, &phase, stack); });
  // Only two stacks exchange here; a garrison is the city stack screen's.
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kExchange,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID* other) -> ITask*
      {
        if (other == nullptr || other->GetType() != CKelStack::kIdType)
          return nullptr;
        return new CTaskOpenInterfParam<CExchangeInterf>(manager, &phase, stack, *other);
      });
}
