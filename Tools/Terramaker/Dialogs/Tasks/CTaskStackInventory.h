#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CStackInterf;

// The items of the stack of a stack dialog, in a dialog over it.
class CTaskStackInventory : public CDialogTask
{
public:
  explicit CTaskStackInventory(CStackInterf* owner);

  CStackInterf* GetOwnerDialog() const { return m_ownerDialog; }

private:
  CStackInterf* m_ownerDialog;
};
}
