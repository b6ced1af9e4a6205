/*
 * Opens the stack's item dialog on construction, after m_ownerDialog is set, so that dialog can
 * reach the reinforcement dialog.
 */
#include "Terramaker/Dialogs/Tasks/CTaskReinfStackInventory.h"

#include "Terramaker/Dialogs/Items/CReinfStackInventoryInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

namespace terramaker
{
CTaskReinfStackInventory::CTaskReinfStackInventory(CReinforcementInterf* owner)
    : CDialogTask(owner), m_ownerDialog(owner)
{
  Show(new CReinfStackInventoryInterf(this));
}
}
