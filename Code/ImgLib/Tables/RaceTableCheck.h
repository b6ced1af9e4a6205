#pragma once

#include "Data/Enums/Enumerations.h"

#include <map>

// Race-keyed image tables: races ordered by identifier, and the check that
// each of the four races has its entry.
struct RaceOrder
{
  bool operator()(const LRaceCategory& a, const LRaceCategory& b) const { return a.GetId() < b.GetId(); }
};

// Throws "LRaceCategory: Error missing race '<name>' in table '<table>'" for
// the first of human, undead, dwarf and heretic that the map lacks.
template <class V> void CheckFourRaces(const std::map<LRaceCategory, V, RaceOrder>& races, const char* table);
void ThrowMissingRace(const LRaceCategory& race, const char* table);

template <class V> void CheckFourRaces(const std::map<LRaceCategory, V, RaceOrder>& races, const char* table)
{
  for (const LRaceCategory* race : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_UNDEAD,
                                    &LRaceCategory::L_DWARF, &LRaceCategory::L_HERETIC})
  {
    if (races.count(*race) == 0)
    {
      ThrowMissingRace(*race, table);
    }
  }
}
