#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CReinforcementInterf;

// The items of the stack inside the fortification of a reinforcement dialog, in a dialog over it.
class CTaskReinfStackInventory : public CDialogTask
{
public:
  explicit CTaskReinfStackInventory(CReinforcementInterf* owner);

  CReinforcementInterf* GetOwnerDialog() const { return m_ownerDialog; }

private:
  CReinforcementInterf* m_ownerDialog;
};
}
