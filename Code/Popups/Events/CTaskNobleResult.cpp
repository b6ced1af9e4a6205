/*
 * Opens the popup for a noble's result and ends the task when its button is pressed, while a
 * separate static test tells beforehand whether the task should be made at all.
 */
#include "Popups/Events/CTaskNobleResult.h"

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Popups/Nobles/Screens/CNobleResultInterf.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"

CTaskNobleResult::CTaskNobleResult(CTaskManager* manager, CPhase* phase, CCmdNobleResultMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  Show(new CNobleResultInterf(
      this, phase, *command,
      new CButtonIntHandlerTempl<CTaskNobleResult>(this, &CTaskNobleResult::OnClosed)));
}

void CTaskNobleResult::OnClosed()
{
  End();
}

bool CTaskNobleResult::ConcernsPlayer(const CCmdNobleResultMsg& command, const IKelmoraObjectMap* map,
                                      const CKelmoraID* localPlayer)
{
  const CKelmoraID owner = command.GetPlayer();
  if (CKelmoraID::Equal(&owner, localPlayer))
  {
    return true;
  }
  const CKelmoraID target = command.GetTarget();
  // The target id may name a stack or a city, so both types are tried; the first one found settles
  // the answer by its owner.
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &target))
  {
    return CKelmoraID::Equal(stack->GetOwnerId(), localPlayer);
  }
  if (const CFortification* city = FindObjectAs<CFortification>(map, &target))
  {
    return CKelmoraID::Equal(city->GetOwnerId(), localPlayer);
  }
  // A target found as neither concerns no one but the player the command names.
  return false;
}
