#pragma once

#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Visitors/Sites/CSiteVisitor.h"

// Takes one of an item type out of a listed merchant's stock; its entry goes
// with the last one.
class CVisitorMerchantDelItem : public CSiteVisitor<CKelSiteMerchant>
{
public:
  CVisitorMerchantDelItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId,
                          IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSiteMerchant& site) const override;
  bool Change(CKelSiteMerchant* site) override;

  CKelmoraID m_itemTypeId;
};

bool ApplyMerchantDelItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode);
