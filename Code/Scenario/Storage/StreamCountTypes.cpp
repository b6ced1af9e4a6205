/*
 * Translates counter type numbers to names by array position, and names back to numbers through a
 * string tree filled from the same array on first use. The order of kNames must therefore match
 * the constants in StreamCountTypes.
 */
#include "Scenario/Storage/StreamCountTypes.h"

#include "Base/Strings/CStringTree.h"

namespace
{
// Indexed by the counter type's number.
constexpr const char* kNames[StreamCountTypes::Count] = {
    "MAP_OBJECT",   "MAP",         "TEXT",       "CITIES", "KNOWN_SPELLS", "PLAYERS",     "FOG",
    "ROADS",        "MAPEL_COUNT", "MAPEL_SIZE", "STACKS", "UNITS",        "UNIT_MODIFS", "LANDMARKS",
    "ITEMS",        "BAGS",        "SITES",      "RUINS",  "RUIN_VISIT",   "TOMBS",       "INVENTORY_CONTENT",
    "SPELLEFFECTS", "CASTSPELL",   "CASTWAND",   "DIPLO",  "RODS",         "CRYSTALS",    "COUNTSTREAM",
    "HINTS"};

struct NumberIndex
{
  NumberIndex()
  {
    for (int i = 0; i < StreamCountTypes::Count; ++i)
    {
      numbers[i] = i;
      tree.Insert(kNames[i], i);
    }
  }
  // Each slot holds its own index, which gives GetCountTypeNumber an address that stays valid
  // after the call; for "TEXT" it returns the address of numbers[2].
  int numbers[StreamCountTypes::Count];
  CStringTree tree;
};

const NumberIndex& Index()
{
  static const NumberIndex index;
  return index;
}
}

const char* GetCountTypeName(int type)
{
  if (type < 0 || type >= StreamCountTypes::Count)
  {
    return nullptr;
  }
  return kNames[type];
}

const int* GetCountTypeNumber(const char* name)
{
  const NumberIndex& index = Index();
  int number = 0;
  if (name == nullptr || !index.tree.Find(name, &number))
  {
    return nullptr;
  }
  return &index.numbers[number];
}
