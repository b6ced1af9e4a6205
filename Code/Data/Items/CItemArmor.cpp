#include "Data/CItemArmor.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemArmor::GetCategory() const
{
  return &LItemCategory::L_ARMOR;
}
