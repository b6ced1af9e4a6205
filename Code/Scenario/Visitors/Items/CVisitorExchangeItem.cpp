#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"

#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorExchangeItem::CVisitorExchangeItem(const CKelmoraID& fromOwnerId, const CKelmoraID& toOwnerId,
                                           const CKelmoraID& itemId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_fromOwnerId(fromOwnerId), m_toOwnerId(toOwnerId), m_itemId(itemId)
{
}

bool CVisitorExchangeItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelInventory* from = FindItemOwnerInventory(map, m_fromOwnerId);
  CKelInventory* to = FindItemOwnerInventory(map, m_toOwnerId);
  if (mode == kCheck)
  {
    // An equipped item cannot leave its stack.
    return FindObjectAs<CKelItem>(map, &m_itemId) != nullptr && items->Find(m_itemId) != items->End() &&
           from != nullptr && to != nullptr && from != to && from->CanRemoveItem(m_itemId) &&
           to->FindItem(m_itemId) == -1;
  }
  return from->RemoveItem(this, m_itemId, map) && to->AddItem(this, m_itemId, map);
}

bool ApplyExchangeItem(const CKelmoraID& fromOwnerId, const CKelmoraID& toOwnerId, const CKelmoraID& itemId,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorExchangeItem visitor(fromOwnerId, toOwnerId, itemId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
