#pragma once

#include "Base/CCurrency.h"
#include "Data/Items/CItemSpell.h"

// A wand: it stays and costs CASTING at every casting.
class CItemWand : public CItemSpell
{
public:
  CItemWand(CDBTable& row, const CGlobalData& registry);

  const LItemCategory* GetCategory() const override;
  const CCurrency* GetCastingCost() const override { return &m_casting; }
  bool IsSingleUse() const override { return false; }

private:
  CCurrency m_casting;
};
