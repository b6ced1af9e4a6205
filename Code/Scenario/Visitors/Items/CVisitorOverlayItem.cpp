#include "Scenario/Visitors/Items/CVisitorOverlayItem.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace
{
// An equipped item lays its type's effect on its stack; a new type would
// leave that effect behind for good.
bool IsEquipped(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  CKelBag* bag = nullptr;
  return FindItemHolder(map, itemId, &stack, &fortification, &bag) != nullptr && stack != nullptr &&
         stack->IsItemEquipped(itemId);
}
}

CVisitorOverlayItem::CVisitorOverlayItem(const CKelmoraID& itemId, const CKelItem* sourceItem,
                                         IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_itemId(itemId), m_source(sourceItem)
{
}

bool CVisitorOverlayItem::VisitItemList(int mode, CKelItemList* items)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelItem* item = FindObjectAs<CKelItem>(map, &m_itemId);
  if (mode == kCheck)
  {
    return item != nullptr && items->Find(m_itemId) != items->End() && item->GetItemType() != nullptr &&
           m_source != nullptr && m_source->GetItemType() != nullptr &&
           CKelItem::IsItemType(*m_source->GetItemType()) && !IsEquipped(map, m_itemId);
  }
  return item->CopyType(m_source);
}

bool ApplyOverlayItem(const CKelmoraID& itemId, const CKelItem* sourceItem, IKelmoraObjectMap* objectMap,
                      int mode)
{
  CVisitorOverlayItem visitor(itemId, sourceItem, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
