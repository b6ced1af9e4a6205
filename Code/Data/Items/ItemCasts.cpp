#include "Data/ItemCasts.h"

#include "Data/Extensions.h"
#include "Data/IItem.h"
#include "Data/IItemExEquipment.h"
#include "Data/IItemExPotionBoost.h"
#include "Data/IItemExPotionHeal.h"
#include "Data/IItemExSpell.h"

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
