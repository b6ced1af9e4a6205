/*
 * Adds one item category to those a merchant buys, with the site found by the base class.
 * CVisitorCreateSite also runs it, once for each category of a new merchant.
 */
#include "Terramaker/Visitors/Sites/CVisitorMerchantAddBuyCategory.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorMerchantAddBuyCategory::CVisitorMerchantAddBuyCategory(const CKelmoraID& siteId,
                                                               const LItemCategory& category,
                                                               IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_category(category)
{
}

bool CVisitorMerchantAddBuyCategory::CheckSite(const CKelSiteMerchant& site) const
{
  // IsBound is asked first, so an unbound category is refused without being looked up at the
  // merchant.
  return m_category.IsBound() && !site.BuysCategory(m_category);
}

bool CVisitorMerchantAddBuyCategory::ChangeSite(CKelSiteMerchant& site)
{
  return site.AddBuyCategory(this, m_category);
}

bool ApplyMerchantAddBuyCategory(const CKelmoraID& siteId, const LItemCategory& category,
                                 IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorMerchantAddBuyCategory visitor(siteId, category, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
