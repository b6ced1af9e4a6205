/*
 * Applies the item dialog to the fortification of an open CReinforcementInterf. The owner dialog
 * supplies the id, the inventory and the host, while closing ends the task instead of asking the
 * host.
 */
#include "Terramaker/Dialogs/Items/CReinfInventoryInterf.h"

#include "Scenario/Cities/CFortification.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinfInventory.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

namespace terramaker
{
CReinfInventoryInterf::CReinfInventoryInterf(CTaskReinfInventory* task)
    : CReinfInventoryInterf(task, task->GetOwnerDialog())
{
}

// Both pointers are kept as given and used later, so task and owner must outlive this dialog.
CReinfInventoryInterf::CReinfInventoryInterf(CDialogTask* task, CReinforcementInterf* owner)
    : CInventoryInterf(owner->GetHost()), m_task(task), m_owner(owner)
{
}

CKelmoraID CReinfInventoryInterf::GetOwnerId()
{
  return m_owner->GetFortificationId();
}

CKelInventory* CReinfInventoryInterf::GetInventory()
{
  const CFortification* fort = m_owner->FindFortification();
  return fort ? fort->GetInventory() : nullptr;
}

void CReinfInventoryInterf::SetModified()
{
  if (GetHost())
    GetHost()->SetModified();
}

void CReinfInventoryInterf::Close()
{
  m_task->EndTask();
}
}
