/*
 * Puts temporary boost potions under L_POTION_BOOST, the category TItemTypeList builds them from.
 */
#include "Data/Items/CItemPotionBoostTemp.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemPotionBoostTemp::GetCategory() const
{
  return &LItemCategory::L_POTION_BOOST;
}
