#pragma once

#include "Base/CKelmoraID.h"

#include <string>
#include <vector>

class IKelmoraObjectMap;

// The cells of the grids a noble steals from: one cell a kind of item with
// its count, or one a spell. The value is what the noble's request names:
// an item of the group, the merchant's item type, or the spell.
struct StealCell
{
  CKelmoraID value;
  // The item type drawn in the cell; invalid for a spell.
  CKelmoraID itemType;
  int count = 0;
};

// The city's or the stack's inventory grouped by item type; no cells for
// another target.
std::vector<StealCell> BuildStealItemCells(const IKelmoraObjectMap* map, const CKelmoraID& targetId);
// The merchant's goods in its order, each type with its count; none for
// another target.
std::vector<StealCell> BuildStealMerchantCells(const IKelmoraObjectMap* map, const CKelmoraID& siteId);
// For a city, the spells its owner knows, summons aside, that the player
// does not; for a mage tower, those it sells that the player does not
// know; in ascending id order. None for another target.
std::vector<StealCell> BuildStealSpellCells(const IKelmoraObjectMap* map, const CKelmoraID& targetId,
                                            const CKelmoraID& playerId);

// The count under an item cell, two blanks after it.
std::string StealCellLabel(int count);
// Whether a confirmation names a cell: a grid without cells, or a selection
// outside them, names nothing.
bool IsStealCellChosen(const std::vector<StealCell>& cells, int selected);
