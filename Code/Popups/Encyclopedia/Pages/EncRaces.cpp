/*
 * Maps a terrain to the race it belongs to by a fixed table, and gets a race's name from the
 * loaded game data.
 */
#include "Popups/Encyclopedia/Pages/EncRaces.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/LoadedRaceName.h"
#include "Data/Races/TRaceType.h"

const LRaceCategory* EncTerrainRace(const LTerrainCategory& terrain)
{
  static const struct
  {
    const LTerrainCategory* terrain;
    const LRaceCategory* race;
  } kEncRaceGrounds[] = {
      {&LTerrainCategory::L_HU, &LRaceCategory::L_HUMAN},
      {&LTerrainCategory::L_DW, &LRaceCategory::L_DWARF},
      {&LTerrainCategory::L_HE, &LRaceCategory::L_HERETIC},
      {&LTerrainCategory::L_UN, &LRaceCategory::L_UNDEAD},
  };
  // Terrains are compared by value, not by address. The result points to a shared constant that
  // the caller must not delete, and a terrain without a row counts as neutral.
  for (const auto& ground : kEncRaceGrounds)
    if (*ground.terrain == terrain)
      return ground.race;
  return nullptr;
}

const char* EncRaceName(const LRaceCategory& race)
{
  return LoadedRaceName(race);
}
