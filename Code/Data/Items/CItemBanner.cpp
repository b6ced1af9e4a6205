#include "Data/CItemBanner.h"

#include "Data/DbErrors.h"
#include "Data/Enumerations.h"
#include "Data/IdString.h"
#include "Data/TUnitModifier.h"

const LItemCategory* CItemBanner::GetCategory() const
{
  return &LItemCategory::L_BANNER;
}

void CItemBanner::Link(const CGlobalData& registry)
{
  const TUnitModifier* modifier = LinkModifier(registry);
  if (!modifier->CanApplyToCategory(&LUnitCategory::L_SOLDIER))
  {
    ThrowDbFormatted("CItemBanner: Invalid type of modifier '%s'. Item '%s'",
                     IdString(*GetModifierId()).c_str(), IdString(*GetId()).c_str());
  }
}
