#pragma once

#include "Data/Items/IItemExtension.h"

class CKelmoraID;

// A potion that lays a unit modifier on the unit that drinks it.
class IItemExPotionBoost : public IItemExtension
{
public:
  static constexpr ItemInterface kKey = ItemInterface::PotionBoost;

  virtual const CKelmoraID* GetModifierId() const = 0;
};
