#pragma once

#include "Base/CCurrency.h"
#include "Data/Items/CItemSpell.h"

// A scroll: cast once for nothing, then gone.
class CItemScroll : public CItemSpell
{
public:
  CItemScroll(CDBTable& row, const CGlobalData& registry);

  const LItemCategory* GetCategory() const override;
  const CCurrency* GetCastingCost() const override { return &m_free; }
  bool IsSingleUse() const override { return true; }

private:
  CCurrency m_free;
};
