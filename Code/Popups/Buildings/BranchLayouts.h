#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <string>

class LRaceCategory;

// One branch of a race's building tree as the building screen lays it out:
// a 4 x 4 grid, row 0 first, of building numbers 1..99 (0: an empty cell).
// Building number n is the building type "G000BB00nn". The subtree of the
// cell (row i, column j) is column j below it and, for an even j, column
// j + 1 below it too; the cells of one row are alternatives of each other.
struct BranchLayout
{
  static constexpr int kSize = 4;
  std::int8_t cells[kSize][kSize] = {};
};

// The five branches, in the order of the screen's radio buttons.
enum class BranchKind
{
  kFighter,
  kMage,
  kArcher,
  kOther,
  kSpecial,
  kCount
};

// "FIGHTER", "MAGE", "ARCHER", "OTHER", "SPECIAL"; null outside the kinds.
const char* GetBranchKindName(int kind);
// 'H', 'M', 'E' or 'U' for the four playable race categories, 0 otherwise.
char GetBranchRaceLetter(const LRaceCategory& race);
// "DLG_" + race letter + "_" + kind name; empty for an unknown letter or kind.
std::string GetBranchDialogName(char raceLetter, int kind);
// The layout of a branch dialog, or null for a name that is none.
const BranchLayout* FindBranchLayout(const std::string& dialogName);
// "G000BB00nn"; the invalid id outside 1..99.
CKelmoraID BuildingNumberToId(int number);
// The number read back from the last two characters of the id's text; 0
// when they are no decimal digits.
int BuildingIdToNumber(const CKelmoraID& id);
