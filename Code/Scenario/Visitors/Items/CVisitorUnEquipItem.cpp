#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorUnEquipItem::CVisitorUnEquipItem(const CKelmoraID& stackId, int slot, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_stackId(stackId), m_slot(slot)
{
}

bool CVisitorUnEquipItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stackId);
  if (mode == kCheck)
  {
    if (m_slot < 0 || m_slot > 1 || stack == nullptr || !stack->IsCreated())
    {
      return false;
    }
    const CKelmoraID* item = stack->GetEquippedItem(m_slot);
    return item != nullptr && items->Find(*item) != items->End() &&
           FindObjectAs<CKelItem>(map, item) != nullptr;
  }
  return stack->UnEquipItem(map, this, m_slot);
}

bool ApplyUnEquipItem(const CKelmoraID& stackId, int slot, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorUnEquipItem visitor(stackId, slot, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
