#pragma once

#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Visitors/Sites/CSiteVisitor.h"

// Adds a count of an item type to a listed merchant's stock: an item in
// stock gets that many more (at most 9999), a new one is appended. The item
// type must be of the game data and not a valuable; the count at least 1.
class CVisitorMerchantAddItem : public CSiteVisitor<CKelSiteMerchant>
{
public:
  CVisitorMerchantAddItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId, int count,
                          IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSiteMerchant& site) const override;
  bool Change(CKelSiteMerchant* site) override;

  CKelmoraID m_itemTypeId;
  int m_count;
};

bool ApplyMerchantAddItem(const CKelmoraID& siteId, const CKelmoraID& itemTypeId, int count,
                          IKelmoraObjectMap* objectMap, int mode);
