/*
 * Gives callers typed access to an item's extension interface. Each function pairs an interface
 * with its key and hands both to one template, which passes a null item or a missing extension on
 * as null.
 */
#include "Data/ItemCasts.h"

#include "Data/IItem.h"
#include "Data/IItemExEquipment.h"
#include "Data/IItemExPotionBoost.h"
#include "Data/IItemExPotionHeal.h"
#include "Data/IItemExSpell.h"

namespace
{
template <class Ext, ItemInterface Key> Ext* CastToItemExtension(IItem* item)
{
  // The static_cast checks nothing at run time; the key alone vouches for the type, so Ext and Key
  // must belong together.
  return item ? static_cast<Ext*>(item->GetExtension(Key)) : nullptr;
}
}

IItemExPotionBoost* CastToPotionBoostItem(IItem* item)
{
  return CastToItemExtension<IItemExPotionBoost, ItemInterface::PotionBoost>(item);
}

IItemExEquipment* CastToEquipmentItem(IItem* item)
{
  return CastToItemExtension<IItemExEquipment, ItemInterface::Equipment>(item);
}

IItemExPotionHeal* CastToPotionHealItem(IItem* item)
{
  return CastToItemExtension<IItemExPotionHeal, ItemInterface::PotionHeal>(item);
}

IItemExSpell* CastToSpellItem(IItem* item)
{
  return CastToItemExtension<IItemExSpell, ItemInterface::Spell>(item);
}
