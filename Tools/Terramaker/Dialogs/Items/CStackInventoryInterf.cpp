/*
 * Supplies the item window with the goods of a stack dialog's stack. Id, items and the changed
 * mark all go through the task to that dialog, and nothing is cached here, so the task and its
 * dialog must outlive this window.
 */
#include "Terramaker/Dialogs/Items/CStackInventoryInterf.h"

#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Terramaker/Dialogs/Tasks/CTaskStackInventory.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"

namespace terramaker
{
CStackInventoryInterf::CStackInventoryInterf(CTaskStackInventory* task)
    : CInventoryInterf(task->GetOwnerDialog()->GetHost()), m_task(task)
{
}

CKelmoraID CStackInventoryInterf::GetOwnerId()
{
  return m_task->GetOwnerDialog()->GetStackId();
}

CKelInventory* CStackInventoryInterf::GetInventory()
{
  const CKelStack* stack = m_task->GetOwnerDialog()->FindStack();
  return stack ? stack->GetInventory() : nullptr;
}

void CStackInventoryInterf::SetModified()
{
  m_task->GetOwnerDialog()->SetChanged();
}

void CStackInventoryInterf::Close()
{
  m_task->EndTask();
}
}
