#pragma once

#include <cstdint>
#include <vector>

// The tint tables of the game's palette: each maps every palette index to
// the entry nearest to its colour moved part of the way towards a tint
// colour. A tint code (0..12) has a single strong table, and some codes a
// graded series from no tint upward (table k of strength k / steps).
using RemapTableList = std::vector<std::vector<uint8_t>>;

// Sets the 256 screen-order entries every table is made against, once at
// start; a second call (a second game in one process) drops the tables made
// against the first. Each list is made on its first asking.
void BuildRemapTables(const uint8_t* screenPalette);
// The list of the code's single table (single true) or of its series; null
// for codes above 12 and for codes without that kind; empty before the
// entries are set.
const RemapTableList* GetRemapTable(unsigned code, bool single);
