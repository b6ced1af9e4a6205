#pragma once

// The keys of the item extension interfaces: each has exactly one, and
// IItem::GetExtension answers null for a key its item lacks.
enum class ItemInterface
{
  Spell,
  PotionBoost,
  PotionHeal,
  Equipment,
};

// The root of the extension interfaces of an item type.
class IItemExtension
{
public:
  virtual ~IItemExtension() = default;
};
