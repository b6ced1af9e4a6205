#pragma once

#include "Terramaker/Dialogs/Items/CInventoryInterf.h"

namespace terramaker
{
class CTaskStackInventory;

// The items of the stack of a stack dialog; a change counts as the stack
// dialog's own, marked modified by its OK.
class CStackInventoryInterf : public CInventoryInterf
{
public:
  explicit CStackInventoryInterf(CTaskStackInventory* task);

  CKelmoraID GetOwnerId() override;
  CKelInventory* GetInventory() override;
  void SetModified() override;
  void Close() override;

private:
  CTaskStackInventory* m_task;
};
}
