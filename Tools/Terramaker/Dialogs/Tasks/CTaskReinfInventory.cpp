/*
 * Opens the item dialog on construction, after m_ownerDialog is set, so that dialog can reach the
 * reinforcement dialog.
 */
#include "Terramaker/Dialogs/Tasks/CTaskReinfInventory.h"

#include "Terramaker/Dialogs/Items/CReinfInventoryInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

namespace terramaker
{
CTaskReinfInventory::CTaskReinfInventory(CReinforcementInterf* owner)
    : CDialogTask(owner), m_ownerDialog(owner)
{
  Show(new CReinfInventoryInterf(this));
}
}
