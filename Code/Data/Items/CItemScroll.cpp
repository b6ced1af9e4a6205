/*
 * Builds a scroll as a spell item whose casting cost is a cleared currency.
 */
#include "Data/Items/CItemScroll.h"

#include "Data/Enums/Enumerations.h"

CItemScroll::CItemScroll(CDBTable& row, const CGlobalData& registry) : CItemSpell(row, registry)
{
  m_free.Clear();
}

const LItemCategory* CItemScroll::GetCategory() const
{
  return &LItemCategory::L_SCROLL;
}
