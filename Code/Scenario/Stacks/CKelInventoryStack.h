#pragma once

#include "Scenario/Items/CKelInventory.h"

class CKelStack;

// A stack's items: an item equipped in one of the stack's slots stays.
class CKelInventoryStack : public CKelInventory
{
public:
  explicit CKelInventoryStack(const CKelStack* stack);
  ~CKelInventoryStack() override;

  bool CanRemoveItem(const CKelmoraID& item) const override;
  bool RemoveItem(CScenarioVisitor* visitor, const CKelmoraID& item,
                  const IKelmoraObjectMap* objectMap) override;

private:
  const CKelStack* m_stack;
};
