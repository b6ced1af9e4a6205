#pragma once

#include "Base/CKelmoraID.h"

#include <string>
#include <vector>

class IDisplay;
class LItemCategory;

namespace terramaker
{
// What the editor's item and spell lists share: the five category groups
// of item types and the drawing of a row.

inline constexpr int kItemGroupCount = 5;

// Whether the category belongs to the group (0 armour, jewels and weapons;
// 1 banners; 2 potions; 3 scrolls and wands; 4 valuables).
bool IsInItemGroup(const LItemCategory& category, int group);
// The item types of the group in the game's item table order.
std::vector<CKelmoraID> ListItemTypesOfGroup(int group);
// "NAME", two line breaks and the description; empty for an unknown type.
std::string ItemTypeDescription(const CKelmoraID& typeId);
// A row of an item list on its own surface: the type's icon, the count in a
// band at the bottom when above 0, and the frame of a selected row.
void DrawItemRow(IDisplay* display, const CKelmoraID& typeId, int count, bool selected);
// The spell's icon at the row's left, the formatted text beside it and the
// frame of a selected row.
void DrawSpellRow(IDisplay* display, const CKelmoraID& spellId, const std::string& text, bool selected);
// The frame of a selected row, from (1, 1) to (width - 2, height - 2).
void DrawRowFrame(IDisplay* display);
}
