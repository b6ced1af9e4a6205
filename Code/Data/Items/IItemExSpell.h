#pragma once

#include "Data/Items/IItemExtension.h"

class CCurrency;
class CKelmoraID;

// An item that casts a spell: scrolls and wands.
class IItemExSpell : public IItemExtension
{
public:
  static constexpr ItemInterface kKey = ItemInterface::Spell;

  virtual const CCurrency* GetCastingCost() const = 0;
  virtual const CKelmoraID* GetSpellId() const = 0;
  virtual bool IsSingleUse() const = 0;
};
