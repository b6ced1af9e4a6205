#include "Data/CItemPotionBoostPerm.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemPotionBoostPerm::GetCategory() const
{
  return &LItemCategory::L_POTION_PERMANENT;
}
