#include "Scenario/Visitors/Items/CVisitorEquipItem.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorEquipItem::CVisitorEquipItem(const CKelmoraID& stackId, const CKelmoraID& itemId, int slot,
                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_itemId(itemId), m_slot(slot)
{
}

bool CVisitorEquipItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stackId);
  if (mode == kCheck)
  {
    if (FindObjectAs<CKelItem>(map, &m_itemId) == nullptr || stack == nullptr || !stack->IsCreated() ||
        stack->GetInventory()->FindItem(m_itemId) == -1 || items->Find(m_itemId) == items->End())
    {
      return false;
    }
    // The slot must be a free one, and one item fills one slot only.
    const CKelmoraID* other = m_slot == 0 || m_slot == 1 ? stack->GetEquippedItem(1 - m_slot) : nullptr;
    return (m_slot == 0 || m_slot == 1) && stack->GetEquippedItem(m_slot) == nullptr &&
           (other == nullptr || !(*other == m_itemId)) && stack->CanEquipItem(&m_itemId, map) &&
           stack->IsLeaderAlive(map);
  }
  return stack->EquipItem(map, this, m_itemId, m_slot);
}

bool ApplyEquipItem(const CKelmoraID& stackId, const CKelmoraID& itemId, int slot,
                    IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEquipItem visitor(stackId, itemId, slot, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
