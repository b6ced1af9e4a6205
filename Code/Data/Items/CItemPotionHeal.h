/*
 * Declares the healing potion, whose amount is read once in the constructor and served through
 * IItemExPotionHeal.
 */
#pragma once

#include "Data/Items/CItemExtended.h"
#include "Data/Items/IItemExPotionHeal.h"

// A potion that heals HP_POTION hit points.
class CItemPotionHeal : public CItemExtended<IItemExPotionHeal>
{
public:
  CItemPotionHeal(CDBTable& row, const CGlobalData& registry);

  const LItemCategory* GetCategory() const override;
  int GetHitPoints() const override { return m_hitPoints; }

private:
  // From 1 to 1000 after construction.
  int m_hitPoints = 0;
};
