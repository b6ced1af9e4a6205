/*
 * Converts between the identifiers that messages carry and the game data's constants. The four
 * finders share FindIn, and the list helpers keep the order of their input.
 */
#include "Client/MessageEnums.h"

#include "Data/CGlobalData.h"

namespace
{
// The member pointer selects the table; without global data or that table the result is a
// default-constructed L.
template <class L, class Table> L FindIn(const Table* (CGlobalData::*table)() const, int32_t id)
{
  const CGlobalData* data = CGlobalData::Get();
  const Table* found = data != nullptr ? (data->*table)() : nullptr;
  return found != nullptr ? found->FindById(id) : L();
}
}

LRaceCategory FindRaceCategory(int32_t id)
{
  return FindIn<LRaceCategory>(&CGlobalData::GetRaceCategories, id);
}

LLordCategory FindLordCategory(int32_t id)
{
  return FindIn<LLordCategory>(&CGlobalData::GetLordCategories, id);
}

LDifficultyLevel FindDifficultyLevel(int32_t id)
{
  return FindIn<LDifficultyLevel>(&CGlobalData::GetDifficultyLevels, id);
}

LNobleActionCat FindNobleActionCat(int32_t id)
{
  return FindIn<LNobleActionCat>(&CGlobalData::GetNobleActionCategories, id);
}

NetIntList RaceIdList(const ky_vector<LRaceCategory>& races)
{
  NetIntList ids;
  for (const LRaceCategory& race : races)
  {
    ids.push_back(race.GetId());
  }
  return ids;
}

ky_vector<LRaceCategory> RaceList(const NetIntList& ids)
{
  ky_vector<LRaceCategory> races;
  for (int32_t id : ids)
  {
    // Each identifier yields one entry, found or not: three identifiers without global data give
    // three empty constants.
    races.push_back(FindRaceCategory(id));
  }
  return races;
}
