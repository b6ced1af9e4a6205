#include "Popups/Stacks/InstallStackScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Commands/CCmdOpenBagMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Stacks/CExchangeInterf.h"
#include "Popups/Stacks/CManageStkInterf.h"
#include "Popups/Stacks/CPickUpDropInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Stacks/CKelStack.h"

void InstallStackScreens()
{
  ScreenMakers::Set(
      ScreenKind::kManageStack,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID*) -> ITask*
      { return new CTaskOpenInterfParam<CManageStkInterf>(manager, &phase, stack); });
  // Only two stacks exchange here; a garrison is the city stack screen's.
  ScreenMakers::Set(
      ScreenKind::kExchange,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID* other) -> ITask*
      {
        if (other == nullptr || other->GetType() != CKelStack::kIdType)
          return nullptr;
        return new CTaskOpenInterfParam<CExchangeInterf>(manager, &phase, stack, *other);
      });
  // The stack inside, if any, is the city's: the screen finds it itself.
  ScreenMakers::Set(ScreenKind::kCityStack,
                    [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& fortification,
                       const CKelmoraID*) -> ITask*
                    { return new CTaskOpenInterfParam<CCityStackInterf>(manager, &phase, fortification); });
  // A bag the stack stands on; dropping items where there is none is not
  // offered.
  ScreenMakers::Set(
      ScreenKind::kPickUpDrop,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& stack, const CKelmoraID* bag) -> ITask*
      {
        if (bag == nullptr || bag->GetType() != CKelBag::kIdType)
          return nullptr;
        return new CTaskOpenInterfParam<CPickUpDropInterf>(manager, &phase, stack, *bag);
      });
  // The bag a stack of the player's dropped, opened by the server: the
  // same screen over the stack and the new bag.
  ScreenMakers::Set(ScreenKind::kOpenBag,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      const auto* open = static_cast<const CCmdOpenBagMsg*>(command);
                      const CKelmoraID stack = open->GetStack();
                      const CKelmoraID bag = open->GetBag();
                      const CKelStack* found = FindObjectAs<CKelStack>(phase.GetObjectMap(), &stack);
                      if (found == nullptr || !CKelmoraID::Equal(found->GetOwnerId(), phase.GetPlayerId()))
                        return nullptr;
                      return new CTaskOpenInterfParam<CPickUpDropInterf>(manager, &phase, stack, bag);
                    });
}
