#include "Data/CItemPotionBoost.h"

#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/Enumerations.h"
#include "Data/IdString.h"
#include "Data/ModifierTable.h"
#include "Data/TUnitModifier.h"

CItemPotionBoost::CItemPotionBoost(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  ReadIdField(m_modifierId, row, "MOD_POTION");
}

void CItemPotionBoost::Link(const CGlobalData& registry)
{
  const TUnitModifier* modifier = FindModifier(registry, m_modifierId);
  if (!modifier)
  {
    ThrowDbFormatted("ItemPotionBoost: Missing modifier '%s'. Item '%s'", IdString(m_modifierId).c_str(),
                     IdString(*GetId()).c_str());
  }
  if (!modifier->CanApplyToCategory(&LUnitCategory::L_SOLDIER))
  {
    ThrowDbFormatted("ItemPotionBoost: Invalid type of modifier '%s'. Item '%s'",
                     IdString(m_modifierId).c_str(), IdString(*GetId()).c_str());
  }
}
