#pragma once

#include "Terramaker/Dialogs/Items/CInventoryInterf.h"

namespace terramaker
{
class CReinforcementInterf;
class CDialogTask;
class CTaskReinfInventory;

// The items of the fortification of a reinforcement dialog; a change marks
// the scenario modified at once.
class CReinfInventoryInterf : public CInventoryInterf
{
public:
  explicit CReinfInventoryInterf(CTaskReinfInventory* task);

  CKelmoraID GetOwnerId() override;
  CKelInventory* GetInventory() override;
  void SetModified() override;
  void Close() override;

protected:
  CReinfInventoryInterf(CDialogTask* task, CReinforcementInterf* owner);
  CReinforcementInterf* GetOwnerDialog() const { return m_owner; }

private:
  CDialogTask* m_task;
  CReinforcementInterf* m_owner;
};
}
