/*
 * Supplies the item window with the goods of the stack inside a reinforcement dialog's
 * fortification. The stack id is asked of that dialog and looked up in the object map on each
 * call, so no stack pointer is kept.
 */
#include "Terramaker/Dialogs/Items/CReinfStackInventoryInterf.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinfStackInventory.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

namespace terramaker
{
CReinfStackInventoryInterf::CReinfStackInventoryInterf(CTaskReinfStackInventory* task)
    : CReinfInventoryInterf(task, task->GetOwnerDialog())
{
}

CKelmoraID CReinfStackInventoryInterf::GetOwnerId()
{
  return GetOwnerDialog()->GetInsideStackId();
}

CKelInventory* CReinfStackInventoryInterf::GetInventory()
{
  const CKelmoraID id = GetOwnerId();
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &id);
  return stack ? stack->GetInventory() : nullptr;
}
}
