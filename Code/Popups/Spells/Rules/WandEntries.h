#pragma once

#include "Base/CKelmoraID.h"

#include <string>
#include <vector>

class IKelmoraObjectMap;

// The wands and scrolls a stack carries, as the wand and scroll screen
// lists them, and what the screen says of them.
struct WandEntry
{
  CKelmoraID item;
  CKelmoraID spell;
  int level = 0;
};

// One entry an item of the stack that carries a spell, by the spell's level
// and then by the spell's id.
std::vector<WandEntry> BuildWandEntries(const IKelmoraObjectMap* map, const CKelmoraID& stackId);

// Whether the item is a wand (it has a price of its own to use).
bool IsWandItem(const IKelmoraObjectMap* map, const CKelmoraID& itemId);
// The label above the cost: the wand's price or the scroll's freedom.
const char* WandLabelId(bool wand);
// The wand's own price; empty for a scroll.
std::string WandCostText(const IKelmoraObjectMap* map, const CKelmoraID& itemId);

// The text id of the box that refuses the use of the item, null when the
// check allows it. A leader that may not use the item is told why; every
// other refusal gets a general text.
const char* WandRefusalId(int castCheckCode, bool wand, bool leaderAlive);
