#pragma once

#include "Content/Art/SpanEncoder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMasterPalette;

// The terrain tiles: 56 x 28 diamonds for the plains of every land and for
// water, taller pictures for the forest and mountain overlays that stand on
// them. A tile's number is the class of its neighbour mask; the tile draws
// an edge (a border between lands, a beach, the foot of the mountains)
// towards every neighbour its class treats as unlike.

constexpr int kTileWidth = 56;
constexpr int kTileHeight = 28;
// Overlays are as wide as a tile and twice as high, the diamond in the
// middle rows, so that they sit centred on the cell.
constexpr int kOverlayHeight = 56;

// One key of the tile variations: terrain code ("HU", "WA", ...), ground
// letter, tile number and the number of variants.
struct STileKey
{
  std::string terrain;
  char ground = 'P';
  int tile = 0;
  int quantity = 0;
};

// Reads the tile-variation rows (TERRAIN, GROUND, NDX, QTY) of the table's
// CSV source.
bool ReadTileKeys(const std::string& csvPath, std::vector<STileKey>& keys, std::string& error);

// The 7-character image name of a tile.
std::string TileImageName(const std::string& terrain, char ground, int tile, int variant);

// The neighbour mask a tile number stands for, as the map assigns them: the
// flags every mask of that tile shares (neighbours in the map's order, the
// first in the highest bit). `tileOfMask` is the map's own table.
std::vector<uint8_t> CanonicalMasks(const std::function<int(uint8_t)>& tileOfMask, int tileCount);

class CTerrainPainter
{
public:
  CTerrainPainter(CMasterPalette& palette, std::vector<uint8_t> masks);

  // The picture of one tile; false for a terrain or ground it cannot draw.
  bool Paint(const std::string& terrain, char ground, int tile, int variant, SIndexedPicture& picture,
             std::string& error);

private:
  SIndexedPicture PaintPlain(int land, uint8_t mask, int variant);
  SIndexedPicture PaintWater(uint8_t mask, int variant);
  SIndexedPicture PaintForest(int land, int variant);
  SIndexedPicture PaintMountains(uint8_t mask, int variant);

  CMasterPalette& m_palette;
  std::vector<uint8_t> m_masks;
};
