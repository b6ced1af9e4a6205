/*
 * Computes the tile numbers for the two layers of a map cell. Both entry points read the cell word
 * and refuse a cell whose terrain or ground names no loaded constant. They then share MaskTile,
 * which asks the map for the neighbour flags, packs them and looks up the mask. Only the ground
 * test differs, so a cell that passes both gets its number on each layer from the same mask.
 */
#include "Scenario/Map/NeighbourTiles.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/MapTerrain.h"

#include <array>

namespace
{
// The tile number of every mask, row = high hexadecimal digit of the mask.
constexpr std::array<uint8_t, 256> kTiles = {
    1,  54, 1,  58, 55, 7,  63, 7,  1,  54, 1,  58, 59, 33, 67, 33, // 0x0_
    52, 2,  52, 43, 6,  11, 29, 11, 60, 47, 60, 51, 6,  11, 29, 11, // 0x1_
    1,  54, 1,  58, 55, 7,  63, 7,  1,  54, 1,  58, 59, 33, 67, 33, // 0x2_
    56, 41, 56, 37, 30, 27, 15, 27, 64, 68, 64, 77, 30, 27, 15, 27, // 0x3_
    53, 5,  53, 32, 3,  10, 42, 10, 53, 5,  53, 32, 40, 26, 71, 26, // 0x4_
    4,  9,  4,  21, 8,  0,  24, 0,  34, 25, 34, 17, 8,  0,  24, 0,  // 0x5_
    61, 35, 61, 13, 44, 22, 38, 22, 61, 35, 61, 13, 48, 18, 76, 18, // 0x6_
    4,  9,  4,  21, 8,  0,  24, 0,  34, 25, 34, 17, 8,  0,  24, 0,  // 0x7_
    1,  62, 1,  66, 55, 28, 63, 28, 1,  62, 1,  66, 59, 14, 67, 14, // 0x8_
    52, 45, 52, 70, 6,  23, 29, 23, 60, 39, 60, 73, 6,  23, 29, 23, // 0x9_
    1,  62, 1,  66, 55, 28, 63, 28, 1,  62, 1,  66, 59, 14, 67, 14, // 0xA_
    56, 49, 56, 75, 30, 19, 15, 19, 64, 79, 64, 80, 30, 19, 15, 19, // 0xB_
    57, 5,  57, 32, 46, 10, 50, 10, 57, 5,  57, 32, 36, 26, 78, 26, // 0xC_
    31, 9,  31, 21, 20, 0,  16, 0,  12, 25, 12, 17, 20, 0,  16, 0,  // 0xD_
    65, 35, 65, 13, 69, 22, 74, 22, 65, 35, 65, 13, 72, 18, 81, 18, // 0xE_
    31, 9,  31, 21, 20, 0,  16, 0,  12, 25, 12, 17, 20, 0,  16, 0,  // 0xF_
};

int MaskTile(const MapPosition& position, const CKelmoraMap& map, const IKelmoraObjectMap* objectMap)
{
  // Zeroed first, so a neighbour that the map leaves untouched counts as not alike.
  uint8_t flags[kNeighbourCount] = {};
  map.GetNeighbourFlags(flags, position, objectMap);
  return LookupNeighbourTile(PackNeighbourMask(flags));
}
}

uint8_t PackNeighbourMask(const uint8_t flags[kNeighbourCount])
{
  uint8_t mask = 0;
  for (int i = 0; i < kNeighbourCount; ++i)
  {
    // Each step moves the earlier flags up one bit: flags 1,0,0,0,0,0,0,1 give 0x81, which the
    // table maps to tile 62. The & 1 keeps higher bits of a flag out of the mask.
    mask = static_cast<uint8_t>((mask << 1) | (flags[i] & 1));
  }
  return mask;
}

int LookupNeighbourTile(uint8_t mask)
{
  // A byte ends at 255, so the 256 entries need no range check.
  return kTiles[mask];
}

int ComputeTerrainTile(const MapPosition& position, const CKelmoraMap& map,
                       const IKelmoraObjectMap* objectMap)
{
  uint32_t word = 0;
  // The word has to be read before its fields are decoded. The 0 returned here is also the
  // interior tile, so the result alone does not tell the two cases apart.
  if (!map.GetCellWord(&word, position, objectMap) ||
      !TerrainFromId(MapCellWord::Get(word, MapCellWord::kTerrain)).IsBound() ||
      !GroundFromId(MapCellWord::Get(word, MapCellWord::kGround)).IsBound())
  {
    return 0;
  }
  return MaskTile(position, map, objectMap);
}

int ComputeOverlayTile(const MapPosition& position, const CKelmoraMap& map,
                       const IKelmoraObjectMap* objectMap)
{
  uint32_t word = 0;
  if (!map.GetCellWord(&word, position, objectMap))
  {
    return 0;
  }
  const LGroundCategory ground = GroundFromId(MapCellWord::Get(word, MapCellWord::kGround));
  // Every bound ground other than these three gets an outline.
  if (!ground.IsBound() || ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_WATER ||
      ground == LGroundCategory::L_FOREST ||
      !TerrainFromId(MapCellWord::Get(word, MapCellWord::kTerrain)).IsBound())
  {
    return 0;
  }
  return MaskTile(position, map, objectMap);
}
