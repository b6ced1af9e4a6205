/*
 * Looks a race category up in the loaded race table and returns its name, or null as soon as
 * either step finds nothing.
 */
#include "Data/Races/LoadedRaceName.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"

const char* LoadedRaceName(const LRaceCategory& race)
{
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  const TRaceType* found = races != nullptr ? races->FindRaceByCategory(race) : nullptr;
  return found != nullptr ? found->GetName() : nullptr;
}
