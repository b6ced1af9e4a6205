/*
 * Declares the visitor that widens what a merchant buys by one category, and the function that
 * runs it for a given site.
 */
#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

namespace terramaker
{
// Lets a merchant buy an item category it does not buy yet.
class CVisitorMerchantAddBuyCategory : public CSiteEditVisitor<CKelSiteMerchant>
{
public:
  CVisitorMerchantAddBuyCategory(const CKelmoraID& siteId, const LItemCategory& category,
                                 IKelmoraObjectMap* objectMap);

protected:
  bool CheckSite(const CKelSiteMerchant& site) const override;
  bool ChangeSite(CKelSiteMerchant& site) override;

private:
  // Held by value, so the category passed to the constructor need not outlive it.
  LItemCategory m_category;
};

bool ApplyMerchantAddBuyCategory(const CKelmoraID& siteId, const LItemCategory& category,
                                 IKelmoraObjectMap* objectMap, int mode);
}
