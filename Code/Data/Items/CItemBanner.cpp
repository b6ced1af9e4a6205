/*
 * Adds to the equipment rules that a banner's modifier must be able to act on soldiers, which is
 * checked at link time.
 */
#include "Data/Items/CItemBanner.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Modifiers/TUnitModifier.h"

const LItemCategory* CItemBanner::GetCategory() const
{
  return &LItemCategory::L_BANNER;
}

void CItemBanner::Link(const CGlobalData& registry)
{
  // LinkModifier reports a missing modifier itself, so the result is used here without a null
  // test.
  const TUnitModifier* modifier = LinkModifier(registry);
  if (!modifier->CanApplyToCategory(&LUnitCategory::L_SOLDIER))
  {
    ThrowDbFormatted("CItemBanner: Invalid type of modifier '%s'. Item '%s'",
                     IdString(*GetModifierId()).c_str(), IdString(*GetId()).c_str());
  }
}
