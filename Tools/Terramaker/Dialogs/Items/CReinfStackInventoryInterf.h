#pragma once

#include "Terramaker/Dialogs/Items/CReinfInventoryInterf.h"

namespace terramaker
{
class CTaskReinfStackInventory;

// The items of the stack inside the fortification of a reinforcement
// dialog; none when no stack stands inside.
class CReinfStackInventoryInterf : public CReinfInventoryInterf
{
public:
  explicit CReinfStackInventoryInterf(CTaskReinfStackInventory* task);

  CKelmoraID GetOwnerId() override;
  CKelInventory* GetInventory() override;
};
}
