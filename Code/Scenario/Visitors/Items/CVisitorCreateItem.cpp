#include "Scenario/Visitors/Items/CVisitorCreateItem.h"

#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>

CVisitorCreateItem::CVisitorCreateItem(const CKelmoraID& ownerId, const CKelmoraID& itemTypeId,
                                       IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_ownerId(ownerId), m_itemType(itemTypeId)
{
}

bool CVisitorCreateItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelInventory* inventory = FindItemOwnerInventory(map, m_ownerId);
  const CKelmoraID itemId = items->MakeNewId();
  if (mode == kCheck)
  {
    return CKelItem::IsItemType(m_itemType) && inventory != nullptr && IsFreeId(map, itemId) &&
           inventory->FindItem(itemId) == -1;
  }
  auto item = std::make_unique<CKelItem>(&itemId);
  return item->SetType(map, m_itemType) && InsertNewObject(map, std::move(item)) != nullptr &&
         items->Add(map, this, itemId) && inventory->AddItem(this, itemId, map);
}

bool ApplyCreateItem(const CKelmoraID& ownerId, const CKelmoraID& itemTypeId, IKelmoraObjectMap* objectMap,
                     int mode)
{
  CVisitorCreateItem visitor(ownerId, itemTypeId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
