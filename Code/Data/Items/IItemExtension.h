#pragma once

// The keys of the item extension interfaces: each names its own (kKey), and
// IItem::GetExtension answers null for a key its item lacks (see
// Extensions.h).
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
  using Root = IItemExtension;
  using Key = ItemInterface;

  virtual ~IItemExtension() = default;
};
