#pragma once

#include "Data/Items/CItemPotionBoost.h"

// A potion whose modifier stays for good.
class CItemPotionBoostPerm : public CItemPotionBoost
{
public:
  using CItemPotionBoost::CItemPotionBoost;

  const LItemCategory* GetCategory() const override;
};
