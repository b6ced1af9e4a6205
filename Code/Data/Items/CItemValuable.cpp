/*
 * Puts treasures in the category that selects this class in TItemTypeList.
 */
#include "Data/Items/CItemValuable.h"

#include "Data/Enums/Enumerations.h"

const LItemCategory* CItemValuable::GetCategory() const
{
  return &LItemCategory::L_VALUABLE;
}
