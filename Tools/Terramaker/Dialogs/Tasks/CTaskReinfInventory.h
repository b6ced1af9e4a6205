#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CReinforcementInterf;

// The items of the fortification of a reinforcement dialog, in a dialog over it.
class CTaskReinfInventory : public CDialogTask
{
public:
  explicit CTaskReinfInventory(CReinforcementInterf* owner);

  CReinforcementInterf* GetOwnerDialog() const { return m_ownerDialog; }

private:
  CReinforcementInterf* m_ownerDialog;
};
}
