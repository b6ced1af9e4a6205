/*
 * Turns the 32-bit identifiers that messages carry into constants of the loaded game data, and
 * race lists into identifiers and back. Each lookup hands FindLoadedConstant the CGlobalData
 * getter of its own table, so the rule for a missing constant is the same for all five.
 */
#include "Client/Messages/MessageEnums.h"

#include "Data/Loading/LoadedTables.h"

LRaceCategory FindRaceCategory(int32_t id)
{
  return FindLoadedConstant<LRaceCategory>(&CGlobalData::GetRaceCategories, id);
}

LLordCategory FindLordCategory(int32_t id)
{
  return FindLoadedConstant<LLordCategory>(&CGlobalData::GetLordCategories, id);
}

LDifficultyLevel FindDifficultyLevel(int32_t id)
{
  return FindLoadedConstant<LDifficultyLevel>(&CGlobalData::GetDifficultyLevels, id);
}

LNobleActionCat FindNobleActionCat(int32_t id)
{
  return FindLoadedConstant<LNobleActionCat>(&CGlobalData::GetNobleActionCategories, id);
}

LTerrainCategory FindTerrainCategory(int32_t id)
{
  return FindLoadedConstant<LTerrainCategory>(&CGlobalData::GetTerrainCategories, id);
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
    // An unknown identifier still adds an entry, the empty constant, so the result keeps the
    // length and order of ids.
    races.push_back(FindRaceCategory(id));
  }
  return races;
}
