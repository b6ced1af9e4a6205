/*
 * Builds a wand from a spell item row and adds its own casting cost.
 */
#include "Data/Items/CItemWand.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

CItemWand::CItemWand(CDBTable& row, const CGlobalData& registry) : CItemSpell(row, registry)
{
  ReadCurrencyField(m_casting, row, "CASTING");
  // The cost must not be zero: such a wand would cast for nothing like a scroll, yet never be used
  // up.
  if (m_casting.IsZero())
  {
    char cost[30];
    ThrowDbFormatted("ItemWand: Invalid casting cost '%s'. Item '%s'", m_casting.ToString(cost),
                     IdString(*GetId()).c_str());
  }
}

const LItemCategory* CItemWand::GetCategory() const
{
  return &LItemCategory::L_WAND;
}
