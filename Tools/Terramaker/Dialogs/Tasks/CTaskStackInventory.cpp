/*
 * Opens the item dialog on construction, after m_ownerDialog is set, so that dialog can reach the
 * stack's.
 */
#include "Terramaker/Dialogs/Tasks/CTaskStackInventory.h"

#include "Terramaker/Dialogs/Items/CStackInventoryInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"

namespace terramaker
{
CTaskStackInventory::CTaskStackInventory(CStackInterf* owner) : CDialogTask(owner), m_ownerDialog(owner)
{
  Show(new CStackInventoryInterf(this));
}
}
