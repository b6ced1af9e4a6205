/*
 * Removes a bag and its items in a check pass and a change pass. The check confirms that the bag
 * is placed, in the plan and in the bag list, and that its items are listed. In the change, the
 * plan's operation stores the pointer that the bag list's operation then needs.
 */
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"

#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorEraseBag::CVisitorEraseBag(const CKelmoraID& bagId, IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_bagId(bagId)
{
}

bool CVisitorEraseBag::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode != kCheck)
  {
    m_plan = plan;
    return true;
  }
  const CKelBag* bag = FindObjectAs<CKelBag>(GetObjectMap(), &m_bagId);
  return bag != nullptr && bag->IsPlaced() && IsInPlan(plan, *bag, m_bagId);
}

bool CVisitorEraseBag::VisitBagList(int mode, CKelBagList* bags)
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelBag* bag = FindObjectAs<CKelBag>(map, &m_bagId);
  if (mode == kCheck)
  {
    return bag != nullptr && bags->Find(m_bagId) != bags->End() &&
           AreAllItemsListed(map, *bag->GetInventory());
  }
  // Each step runs only if the one before succeeded. The object is erased last, because the plan
  // removal and the item destruction still use the bag.
  return m_plan != nullptr && m_plan->RemoveElement(bag) && bag->DestroyItems(map) &&
         bags->Remove(map, this, m_bagId) && map->EraseObject(m_bagId);
}

bool ApplyEraseBag(const CKelmoraID& bagId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorEraseBag visitor(bagId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
