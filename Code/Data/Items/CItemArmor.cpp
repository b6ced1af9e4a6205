/*
 * Identifies armour by returning the address of the shared category constant; loading and linking
 * are inherited from CItemEquipment.
 */
#include "Data/Items/CItemArmor.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemArmor::GetCategory() const
{
  return &LItemCategory::L_ARMOR;
}
