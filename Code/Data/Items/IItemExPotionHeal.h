#pragma once

#include "Data/Items/IItemExtension.h"

// A potion that heals hit points.
class IItemExPotionHeal : public IItemExtension
{
public:
  static constexpr ItemInterface kKey = ItemInterface::PotionHeal;

  virtual int GetHitPoints() const = 0;
};
