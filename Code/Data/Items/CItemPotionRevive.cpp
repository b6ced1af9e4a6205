#include "Data/CItemPotionRevive.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemPotionRevive::GetCategory() const
{
  return &LItemCategory::L_POTION_REVIVE;
}
