/*
 * Identifies jewels by returning the address of the shared category constant; the inherited Link
 * only requires that the modifier exists.
 */
#include "Data/Items/CItemJewelry.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemJewelry::GetCategory() const
{
  return &LItemCategory::L_JEWEL;
}
