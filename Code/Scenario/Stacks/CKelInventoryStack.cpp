/*
 * Holds equipped items back by asking the stack before the base inventory; without a stack only
 * the base check counts.
 */
#include "Scenario/Stacks/CKelInventoryStack.h"

#include "Scenario/Stacks/CKelStack.h"

CKelInventoryStack::CKelInventoryStack(const CKelStack* stack) : m_stack(stack) {}

CKelInventoryStack::~CKelInventoryStack() = default;

bool CKelInventoryStack::CanRemoveItem(const CKelmoraID& item) const
{
  return (m_stack == nullptr || !m_stack->IsItemEquipped(item)) && CKelInventory::CanRemoveItem(item);
}

bool CKelInventoryStack::RemoveItem(CScenarioVisitor* visitor, const CKelmoraID& item,
                                    const IKelmoraObjectMap* objectMap)
{
  // An equipped item is refused before the base removal starts.
  return CanRemoveItem(item) && CKelInventory::RemoveItem(visitor, item, objectMap);
}
