/*
 * Puts permanent boost potions in the category for which TItemTypeList builds them.
 */
#include "Data/Items/CItemPotionBoostPerm.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemPotionBoostPerm::GetCategory() const
{
  return &LItemCategory::L_POTION_PERMANENT;
}
