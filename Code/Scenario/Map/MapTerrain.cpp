/*
 * Turns the raw numbers of a cell into category constants by searching the loaded game tables.
 */
#include "Scenario/Map/MapTerrain.h"

#include "Data/Loading/LoadedTables.h"

LTerrainCategory TerrainFromId(int32_t id)
{
  return FindLoadedConstant<LTerrainCategory>(&CGlobalData::GetTerrainCategories, id);
}

LGroundCategory GroundFromId(int32_t id)
{
  return FindLoadedConstant<LGroundCategory>(&CGlobalData::GetGroundCategories, id);
}
