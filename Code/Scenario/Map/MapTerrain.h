#pragma once

#include "Data/Enums/Enumerations.h"

#include <cstdint>
#include <map>

// The terrain and ground categories that the raw bits of a cell word name,
// in the loaded game data; the unbound constant when the value names none.
LTerrainCategory TerrainFromId(int32_t id);
LGroundCategory GroundFromId(int32_t id);

// Orders the constants of one category by identifier.
struct TerrainOrder
{
  bool operator()(const LTerrainCategory& a, const LTerrainCategory& b) const
  {
    return a.GetId() < b.GetId();
  }
};

// Cells per terrain category.
using TerrainCounts = std::map<LTerrainCategory, int, TerrainOrder>;
