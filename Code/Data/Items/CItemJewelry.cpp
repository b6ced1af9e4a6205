#include "Data/CItemJewelry.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemJewelry::GetCategory() const
{
  return &LItemCategory::L_JEWEL;
}
