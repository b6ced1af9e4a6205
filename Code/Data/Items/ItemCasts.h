#pragma once

class IItem;
class IItemExEquipment;
class IItemExPotionBoost;
class IItemExPotionHeal;
class IItemExSpell;

// Interface queries of item types: the extension of the same object, or null
// for a null item or one without it.
IItemExPotionBoost* CastToPotionBoostItem(IItem* item);
IItemExEquipment* CastToEquipmentItem(IItem* item);
IItemExPotionHeal* CastToPotionHealItem(IItem* item);
IItemExSpell* CastToSpellItem(IItem* item);
