#include "Data/CItemScroll.h"

#include "Data/Enumerations.h"

CItemScroll::CItemScroll(CDBTable& row, const CGlobalData& registry) : CItemSpell(row, registry)
{
  m_free.Clear();
}

const LItemCategory* CItemScroll::GetCategory() const
{
  return &LItemCategory::L_SCROLL;
}
