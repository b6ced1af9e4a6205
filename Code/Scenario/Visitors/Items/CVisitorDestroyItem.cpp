#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorDestroyItem::CVisitorDestroyItem(const CKelmoraID& ownerId, const CKelmoraID& itemId,
                                         IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_ownerId(ownerId), m_itemId(itemId)
{
}

bool CVisitorDestroyItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelInventory* inventory = FindItemOwnerInventory(map, m_ownerId);
  if (mode == kCheck)
  {
    return FindObjectAs<CKelItem>(map, &m_itemId) != nullptr && items->Find(m_itemId) != items->End() &&
           inventory != nullptr && inventory->CanRemoveItem(m_itemId);
  }
  return inventory->RemoveItem(this, m_itemId, map) && items->Remove(this, m_itemId) &&
         map->EraseObject(m_itemId);
}

bool ApplyDestroyItem(const CKelmoraID& ownerId, const CKelmoraID& itemId, IKelmoraObjectMap* objectMap,
                      int mode)
{
  CVisitorDestroyItem visitor(ownerId, itemId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
