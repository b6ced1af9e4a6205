#pragma once

#include "Base/Containers/ky_hash_map.h"
#include "Data/Enums/TileNames.h"

#include <cstdint>

class CGlobalData;
class IDBenvironment;

// The hash of a tile description: its tile key with the top bit cleared.
struct TileDescriptionHash
{
  uint32_t operator()(const TileDescription& description) const;
};

// How many picture variations each tile of each terrain and ground has
// ("GTileDbi.dbf"). The map draws one of them at random when it sets a tile.
class CTileVariation
{
public:
  // Reads the table and checks that every tile the map can ask for has at
  // least one variation; throws KyDbException otherwise.
  CTileVariation(const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  CTileVariation(const CTileVariation&) = delete;
  CTileVariation& operator=(const CTileVariation&) = delete;
  virtual ~CTileVariation();

  // The number of variations of the tile, 0 when the table has none.
  int32_t GetCount(int32_t tile, const LTerrainCategory& terrain, const LGroundCategory& ground) const;

private:
  void CheckComplete() const;

  ky_hash_map<TileDescription, int32_t, TileDescriptionHash> m_counts{203, 0.75};
};
