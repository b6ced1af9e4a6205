#pragma once

#include "Data/Enums/Enumerations.h"

#include <cstdint>
#include <string>

// The tile of a terrain picture without its variant: terrain, ground and the
// tile number chosen by the neighbour mask. The tile variations table keys
// its counts by it.
struct TileDescription
{
  LTerrainCategory terrain;
  LGroundCategory ground;
  int32_t tile = 0;

  friend bool operator==(const TileDescription& a, const TileDescription& b)
  {
    return a.terrain == b.terrain && a.ground == b.ground && a.tile == b.tile;
  }
};

// Tile names have seven characters: the terrain code ("WA" for water and "MO"
// for mountains whatever the terrain), the ground letter, the tile number and
// the variant, two digits each. Codes and letters follow the named constants
// L_NE, L_HU, L_DW, L_HE, L_UN and L_PLAIN, L_FOREST, L_WATER, L_MOUNTAIN.
constexpr int kTileNameLength = 7;

// Writes the name and its terminating zero into out (8 characters); a null
// buffer writes nothing. Numbers outside 0..99 are clamped into that range.
// A terrain without a code writes "NE", a ground without a letter "P".
void MakeTileName(char* out, int32_t tile, int32_t variant, const LTerrainCategory& terrain,
                  const LGroundCategory& ground);
// The name of the description with variant 0.
std::string GetTileDescName(const TileDescription& description);

// The parts of a seven-character name (either case); a null name or one of
// another length gives the unbound constant or 0. The numbers stop at the
// first character that is no digit.
LTerrainCategory TerrainFromTileName(const char* name);
LGroundCategory GroundFromTileName(const char* name);
int32_t GetTileNumberFromName(const char* name);
int32_t GetTileVariantFromName(const char* name);

// A terrain code ("NE", "WA" and "MO" are the neutral terrain) or a ground
// letter, in either case; anything else, or a null code, gives the unbound
// constant.
LTerrainCategory TerrainFromCode(const char* code);
LGroundCategory GroundFromLetter(const char* code);

// terrain id * 4096 + ground id * 256 + tile number.
uint32_t GetTileKey(const TileDescription& description);
