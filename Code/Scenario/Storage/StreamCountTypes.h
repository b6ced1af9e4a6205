#pragma once

// The counter types: the number an object passes to the counter stream and
// the name that the scenario database keeps in its TYPE column.
struct StreamCountTypes
{
  static constexpr int MAP_OBJECT = 0;
  static constexpr int MAP = 1;
  static constexpr int TEXT = 2;
  static constexpr int CITIES = 3;
  static constexpr int KNOWN_SPELLS = 4;
  static constexpr int PLAYERS = 5;
  static constexpr int FOG = 6;
  static constexpr int ROADS = 7;
  static constexpr int MAPEL_COUNT = 8;
  static constexpr int MAPEL_SIZE = 9;
  static constexpr int STACKS = 10;
  static constexpr int UNITS = 11;
  static constexpr int UNIT_MODIFS = 12;
  static constexpr int LANDMARKS = 13;
  static constexpr int ITEMS = 14;
  static constexpr int BAGS = 15;
  static constexpr int SITES = 16;
  static constexpr int RUINS = 17;
  static constexpr int RUIN_VISIT = 18;
  static constexpr int TOMBS = 19;
  static constexpr int INVENTORY_CONTENT = 20;
  static constexpr int SPELLEFFECTS = 21;
  static constexpr int CASTSPELL = 22;
  static constexpr int CASTWAND = 23;
  static constexpr int DIPLO = 24;
  static constexpr int RODS = 25;
  static constexpr int CRYSTALS = 26;
  static constexpr int COUNTSTREAM = 27;
  static constexpr int HINTS = 28;
  static constexpr int Count = 29;
};

// The name of a counter type, or null for a number without a row.
const char* GetCountTypeName(int type);
// The number of a counter type's name, or null for an unknown name.
const int* GetCountTypeNumber(const char* name);
