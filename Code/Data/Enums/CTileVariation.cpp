/*
 * Loads the number of picture variations per terrain, ground and tile number into a hash map and
 * rejects a table with gaps. The constructor fills the map row by row, then CheckComplete asks
 * GetCount for each tile in the list of required combinations. That list refers to the named
 * terrain and ground constants, so their own tables must be loaded before this one.
 */
#include "Data/Enums/CTileVariation.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

namespace
{
constexpr const char* kFileName = "GTileDbi.dbf";
// Tile numbers have two digits in a tile name.
constexpr int32_t kHighestTile = 99;
// Every shape of a land's edge; forests only have their interior tile.
constexpr int32_t kShapeCount = 82;

// A combination of terrain and ground the map needs, with the names the
// message gives it.
struct RequiredTiles
{
  const LTerrainCategory* terrain;
  const LGroundCategory* ground;
  int32_t count;
  const char* terrainName;
  const char* groundName;
};

// Holds the addresses of the constants, not copies: the constants are unbound until their tables
// load, and a copy taken at program start would keep the identifier -1.
const RequiredTiles kRequired[] = {
    {&LTerrainCategory::L_NE, &LGroundCategory::L_PLAIN, kShapeCount, "Neutral", "Plains"},
    {&LTerrainCategory::L_NE, &LGroundCategory::L_FOREST, 1, "Neutral", "Forest"},
    {&LTerrainCategory::L_NE, &LGroundCategory::L_WATER, kShapeCount, "Neutral", "Water"},
    {&LTerrainCategory::L_NE, &LGroundCategory::L_MOUNTAIN, kShapeCount, "Neutral", "Mountains"},
    {&LTerrainCategory::L_DW, &LGroundCategory::L_PLAIN, kShapeCount, "Dwarf", "Plains"},
    {&LTerrainCategory::L_DW, &LGroundCategory::L_FOREST, 1, "Dwarf", "Forest"},
    {&LTerrainCategory::L_HE, &LGroundCategory::L_PLAIN, kShapeCount, "Heretic", "Plains"},
    {&LTerrainCategory::L_HE, &LGroundCategory::L_FOREST, 1, "Heretic", "Forest"},
    {&LTerrainCategory::L_HU, &LGroundCategory::L_PLAIN, kShapeCount, "Human", "Plains"},
    {&LTerrainCategory::L_HU, &LGroundCategory::L_FOREST, 1, "Human", "Forest"},
    {&LTerrainCategory::L_UN, &LGroundCategory::L_PLAIN, kShapeCount, "Undead", "Plains"},
    {&LTerrainCategory::L_UN, &LGroundCategory::L_FOREST, 1, "Undead", "Forest"},
};

// A code column converted by convert; a code that names nothing is refused.
template <class Convert> auto ReadCodeField(CDBTable& row, const char* field, Convert convert)
{
  char text[256] = {};
  ReadStringField(text, row, field);
  const auto value = convert(text);
  // Stops an unknown code here, before it can enter the map as an unbound key that no lookup by a
  // named constant is meant to find.
  if (!value.IsBound())
  {
    ThrowDbInvalidValue(text, field, row);
  }
  return value;
}
}

uint32_t TileDescriptionHash::operator()(const TileDescription& description) const
{
  return GetTileKey(description) & 0x7FFFFFFFu;
}

CTileVariation::CTileVariation(const char* folder, IDBenvironment* environment, const CGlobalData&)
{
  CDBTable rows = OpenDbTable(environment, folder, kFileName, "");
  auto readRow = [](CDBTable& row, ky_hash_map<TileDescription, int32_t, TileDescriptionHash>& counts, int)
  {
    TileDescription key;
    key.terrain = ReadCodeField(row, "TERRAIN", TerrainFromCode);
    key.ground = ReadCodeField(row, "GROUND", GroundFromLetter);
    ReadIntField(key.tile, row, "NDX", 0, kHighestTile);
    int32_t quantity = 0;
    ReadIntField(quantity, row, "QTY", 0);
    // A later row of the same tile replaces the earlier one.
    counts[key] = quantity;
  };
  ForEachRow(rows, readRow, m_counts, 0);
  // Must wait for the last row: tiles may come in any order, and a later row can still lower a
  // count to 0.
  CheckComplete();
}

CTileVariation::~CTileVariation() = default;

int32_t CTileVariation::GetCount(int32_t tile, const LTerrainCategory& terrain,
                                 const LGroundCategory& ground) const
{
  const auto it = m_counts.Find(TileDescription{terrain, ground, tile});
  // An absent tile and a tile with quantity 0 give the same answer, so CheckComplete refuses both.
  return it != m_counts.end() ? it->second : 0;
}

void CTileVariation::CheckComplete() const
{
  for (const RequiredTiles& required : kRequired)
  {
    // A count of 82 checks tiles 0 to 81, a count of 1 only tile 0. Rows for tiles 82 to 99 are
    // accepted but not required.
    for (int32_t tile = 0; tile < required.count; ++tile)
    {
      if (GetCount(tile, *required.terrain, *required.ground) < 1)
      {
        ThrowDbFormatted("TileVariation: Missing tiles for %s, %s", required.terrainName,
                         required.groundName);
      }
    }
  }
}
