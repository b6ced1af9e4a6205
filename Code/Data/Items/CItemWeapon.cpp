/*
 * Puts weapons in the category that selects this class in TItemTypeList.
 */
#include "Data/Items/CItemWeapon.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemWeapon::GetCategory() const
{
  return &LItemCategory::L_WEAPON;
}
