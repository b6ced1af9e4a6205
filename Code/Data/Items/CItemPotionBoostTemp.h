#pragma once

#include "Data/Items/CItemPotionBoost.h"

// A potion whose modifier wears off after a while.
class CItemPotionBoostTemp : public CItemPotionBoost
{
public:
  using CItemPotionBoost::CItemPotionBoost;

  const LItemCategory* GetCategory() const override;
};
