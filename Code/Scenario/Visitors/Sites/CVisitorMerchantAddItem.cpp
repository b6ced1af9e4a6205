#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"

#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorMerchantAddItem::CVisitorMerchantAddItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId,
                                                 int count, IKelmoraObjectMap* objectMap)
    : CSiteVisitor(siteId, objectMap), m_itemTypeId(itemTypeId), m_count(count)
{
}

bool CVisitorMerchantAddItem::Check(const CKelSiteMerchant& /*site*/) const
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  const IItem* item = types != nullptr ? types->Find(m_itemTypeId) : nullptr;
  return m_count >= 1 && item != nullptr && item->GetCategory() != nullptr &&
         *item->GetCategory() != LItemCategory::L_VALUABLE;
}

bool CVisitorMerchantAddItem::Change(CKelSiteMerchant* site)
{
  return site->AddItemCount(this, m_itemTypeId, m_count);
}

bool ApplyMerchantAddItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId, int count,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMerchantAddItem visitor(siteId, itemTypeId, count, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
