#include "Data/CItemPotionBoostTemp.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemPotionBoostTemp::GetCategory() const
{
  return &LItemCategory::L_POTION_BOOST;
}
