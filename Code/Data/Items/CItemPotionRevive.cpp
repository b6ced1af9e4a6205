/*
 * Puts revive potions in the category that selects this class in TItemTypeList.
 */
#include "Data/Items/CItemPotionRevive.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemPotionRevive::GetCategory() const
{
  return &LItemCategory::L_POTION_REVIVE;
}
