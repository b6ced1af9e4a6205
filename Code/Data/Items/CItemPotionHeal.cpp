/*
 * Builds a healing potion from its item row and reports its category.
 */
#include "Data/Items/CItemPotionHeal.h"

#include <cstdint>

#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

CItemPotionHeal::CItemPotionHeal(CDBTable& row, const CGlobalData& registry) : CItemExtended(row, registry)
{
  int32_t hitPoints = 0;
  ReadIntField(hitPoints, row, "HP_POTION");
  // Both ends are allowed: 1 and 1000 pass, 0 and 1001 throw. The member is set only after this
  // check.
  if (hitPoints < 1 || hitPoints > 1000)
  {
    ThrowDbFormatted("ItemPotionHeal: Qty HP '%d' is outside range [%d:%d]", hitPoints, 1, 1000);
  }
  m_hitPoints = hitPoints;
}

const LItemCategory* CItemPotionHeal::GetCategory() const
{
  return &LItemCategory::L_POTION_HEAL;
}
