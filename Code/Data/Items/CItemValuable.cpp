#include "Data/CItemValuable.h"

#include "Data/Enumerations.h"

const LItemCategory* CItemValuable::GetCategory() const
{
  return &LItemCategory::L_VALUABLE;
}
