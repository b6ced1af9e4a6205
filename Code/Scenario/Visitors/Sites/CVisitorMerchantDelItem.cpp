#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorMerchantDelItem::CVisitorMerchantDelItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId,
                                                 IKelmoraObjectMap* objectMap)
    : CSiteVisitor(siteId, objectMap), m_itemTypeId(itemTypeId)
{
}

bool CVisitorMerchantDelItem::Check(const CKelSiteMerchant& site) const
{
  return site.FindItem(m_itemTypeId) != site.End();
}

bool CVisitorMerchantDelItem::Change(CKelSiteMerchant* site)
{
  return site->RemoveItem(this, m_itemTypeId);
}

bool ApplyMerchantDelItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMerchantDelItem visitor(siteId, itemTypeId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
