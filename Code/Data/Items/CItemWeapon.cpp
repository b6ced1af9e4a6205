#include "Data/CItemWeapon.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemWeapon::GetCategory() const
{
  return &LItemCategory::L_WEAPON;
}
