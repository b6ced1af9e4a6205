/*
 * Gives callers typed access to the extensions of an item without knowing its concrete class. Each
 * function only picks the interface type; QueryExtension does the lookup, so a new extension
 * interface needs one more function here.
 */
#include "Data/Items/ItemCasts.h"

#include "Data/Items/IItem.h"
#include "Data/Items/IItemExEquipment.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/IItemExPotionHeal.h"
#include "Data/Items/IItemExSpell.h"
#include "Data/Loading/Extensions.h"

IItemExPotionBoost* CastToPotionBoostItem(IItem* item)
{
  return QueryExtension<IItemExPotionBoost>(item);
}

IItemExEquipment* CastToEquipmentItem(IItem* item)
{
  return QueryExtension<IItemExEquipment>(item);
}

IItemExPotionHeal* CastToPotionHealItem(IItem* item)
{
  return QueryExtension<IItemExPotionHeal>(item);
}

IItemExSpell* CastToSpellItem(IItem* item)
{
  return QueryExtension<IItemExSpell>(item);
}
