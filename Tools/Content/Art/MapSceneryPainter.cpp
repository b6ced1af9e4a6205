#include "Content/Art/MapSceneryPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/TerrainPainter.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace tileshapes;

namespace
{
// An ordered 4 x 4 threshold matrix: thin mist drops pixels evenly.
constexpr double kBayer[4][4] = {
    {0.03, 0.53, 0.16, 0.66}, {0.78, 0.28, 0.91, 0.41}, {0.22, 0.72, 0.09, 0.59}, {0.97, 0.47, 0.84, 0.34}};
// The mist climbs this many pixels above the cell's diamond, so that it
// hides the peaks and trees standing on it.
constexpr int kMistRise = 14;

// A pale, warm grey cloud: no blue in it, and lighter than the sea, so that
// no player takes an unseen land for water. Its lightest shade stays below
// the palette's pale blue-grey, which a lighter mist would land on.
const SRgb kMistDark{116, 112, 108};
const SRgb kMistLight{178, 174, 166};

std::string FogName(int index, int variant)
{
  char name[16];
  std::snprintf(name, sizeof name, "GFOG%02d%02d", index, variant);
  return name;
}

// The mist colour at a point of the map (u, v of a cell plus its offset).
SRgb MistColour(double u, double v, uint32_t seed)
{
  // Soft billows: the pattern repeats with the cell, so it stays broad.
  const double cloud = 0.5 + 0.22 * PeriodicNoise(u, v, 2, 700) + 0.12 * PeriodicNoise(u, v, 5, 701 + seed);
  return Mix(kMistDark, kMistLight, std::clamp(cloud, 0.0, 1.0));
}

// One cell of mist: where its density is above the threshold the pixel
// takes the mist colour. top is the diamond's top row in the picture, left
// its shift from the centre column.
struct SMistCell
{
  int left = 0;
  int top = 0;
  uint8_t mask = 0xFF;
  bool rise = false;
};

double Density(const SMistCell& cell, int x, int y, double& u, double& v)
{
  double best = 0;
  const int rises = cell.rise ? kMistRise : 0;
  for (int lift = 0; lift <= rises; lift += 2)
  {
    double cu = 0, cv = 0;
    PixelToCell(x, y + lift, cell.top, cu, cv, cell.left);
    if (!InsideDiamond(cu, cv))
      continue;
    // Towards a seen neighbour the mist thins out over most of the cell.
    const double edge = EdgeDistance(cu, cv, cell.mask) + 0.08 * PeriodicNoise(cu, cv, 6, 703);
    const double density = Smooth(0.05, 0.55, edge) * (lift == 0 ? 1.0 : 0.9 - 0.4 * lift / kMistRise);
    if (density > best)
    {
      best = density;
      u = cu;
      v = cv;
    }
  }
  return best;
}

SIndexedPicture PaintMist(CMasterPalette& palette, int width, int height, const std::vector<SMistCell>& cells,
                          uint32_t seed)
{
  SRgbaPicture rgba = MakePicture(width, height);
  for (int y = 0; y < height; ++y)
  {
    for (int x = 0; x < width; ++x)
    {
      for (const SMistCell& cell : cells)
      {
        double u = 0, v = 0;
        const double density = Density(cell, x, y, u, v);
        if (density > kBayer[y % 4][x % 4])
        {
          PutPixel(rgba, x, y, MistColour(u, v, seed));
          break;
        }
      }
    }
  }
  return IndexWithPalette(rgba, palette);
}

// The edge's sides: which of x = 0, x = side - 1, y = 0, y = side - 1 it lies on.
struct SEdge
{
  bool left, right, top, bottom;
};

const SEdge kEdges[kFogEdgeCount] = {
    {true, false, true, false},  {false, false, true, false}, {false, true, true, false},
    {false, true, false, false}, {false, true, false, true},  {false, false, false, true},
    {true, false, false, true},  {true, false, false, false},
};

bool IsBeyond(const SEdge& edge, int dx, int dy)
{
  return (edge.left && dx < 0) || (edge.right && dx > 0) || (edge.top && dy < 0) || (edge.bottom && dy > 0);
}

bool IsFurther(const SEdge& edge, int dx, int dy)
{
  return (edge.left && dx < -1) || (edge.right && dx > 1) || (edge.top && dy < -1) || (edge.bottom && dy > 1);
}

// The ring cells of an edge tile, each thinning out only away from the map.
std::vector<SMistCell> EdgeCells(const SEdge& edge)
{
  static const int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  std::vector<SMistCell> cells;
  for (int dy = -1; dy <= 1; ++dy)
  {
    for (int dx = -1; dx <= 1; ++dx)
    {
      if (!IsBeyond(edge, dx, dy))
        continue;
      SMistCell cell;
      cell.left = (kFogEdgeWidth - kTileWidth) / 2 + (dx - dy) * kTileWidth / 2;
      cell.top = (kFogEdgeHeight - kTileHeight) / 2 + (dx + dy) * kTileHeight / 2;
      cell.mask = 0;
      for (int n = 0; n < 8; ++n)
        if (!IsFurther(edge, dx + kOffsets[n][0], dy + kOffsets[n][1]))
          cell.mask |= static_cast<uint8_t>(0x80u >> n);
      cells.push_back(cell);
    }
  }
  return cells;
}

SIndexedPicture SquareOf(CMasterPalette& palette, int side, const SRgb& colour, const SRgb& fleck, int seed)
{
  SRgbaPicture rgba = MakePicture(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
    {
      const double n = PeriodicNoise(x / static_cast<double>(side), y / static_cast<double>(side), 18,
                                     static_cast<uint32_t>(seed));
      PutPixel(rgba, x, y, n > 0.45 ? fleck : Shade(colour, 0.92 + 0.1 * n));
    }
  return IndexWithPalette(rgba, palette);
}

// A mark: a small shape in a colour with a dark rim.
SIndexedPicture Mark(CMasterPalette& palette, int side, const SRgb& colour, bool round)
{
  SRgbaPicture rgba = MakePicture(side, side);
  const double c = (side - 1) / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
    {
      const double d = round ? std::hypot(x - c, y - c) : std::max(std::abs(x - c), std::abs(y - c));
      if (d > c + 0.3)
        continue;
      PutPixel(rgba, x, y, d > c - 1 ? SRgb{16, 14, 12} : Shade(colour, 1.1 - 0.3 * d / std::max(1.0, c)));
    }
  return IndexWithPalette(rgba, palette);
}
}

void PaintFogTiles(CMasterPalette& palette, const std::vector<uint8_t>& masks,
                   std::vector<SNamedPicture>& out)
{
  const int top = (kFogTileSide - kTileHeight) / 2;
  for (size_t tile = 0; tile < masks.size(); ++tile)
  {
    const int variants = tile == 0 ? kFogInteriorVariants : 1;
    for (int variant = 0; variant < variants; ++variant)
    {
      SMistCell cell;
      cell.top = top;
      cell.mask = masks[tile];
      cell.rise = true;
      out.push_back({FogName(static_cast<int>(tile), variant),
                     PaintMist(palette, kFogTileSide, kFogTileSide, {cell}, static_cast<uint32_t>(variant))});
    }
  }
  for (int e = 0; e < kFogEdgeCount; ++e)
  {
    out.push_back({FogName(kFogEdgeFirst + e, 0),
                   PaintMist(palette, kFogEdgeWidth, kFogEdgeHeight, EdgeCells(kEdges[e]), 9)});
  }
}

void PaintMinimapPictures(CMasterPalette& palette, std::vector<SNamedPicture>& out)
{
  // Each land in the middle of its ramp, flecked a little lighter.
  struct SPattern
  {
    const char* name;
    int ramp;
  };
  const SPattern patterns[] = {{"ISOX12IX", kRampNeutralLands}, {"ISOX08IX", kRampHumanLands},
                               {"ISOX09IX", kRampDwarfLands},   {"ISOX06IX", kRampUndeadLands},
                               {"ISOX05IX", kRampHereticLands}, {"ISOX11IX", kRampWater},
                               {"ISOX10IX", kRampRock}};
  int seed = 800;
  for (const SPattern& pattern : patterns)
  {
    const SColourRamp& ramp = ArtRamp(pattern.ramp);
    out.push_back({pattern.name, SquareOf(palette, kMinimapSide, ramp.At(0.45), ramp.At(0.6), seed++)});
  }
  // The unexplored land is one dark ground: its flecks are one of its own
  // shades, as a lighter fleck took the palette's nearest entry, a slate
  // blue, and came out as blue blobs, which read as lakes.
  out.push_back({"ISOX07IX", SquareOf(palette, kMinimapSide, SRgb{22, 22, 28}, SRgb{21, 21, 27}, seed)});
  // Capitals are large squares, villages small squares, stacks dots, in
  // the race colours (human, dwarf, heretic, undead, none); crystals are
  // dots in their resource's colour.
  const char races[] = {'H', 'D', 'E', 'U', 'N'};
  for (int r = 0; r < 5; ++r)
  {
    const std::string race(1, races[r]);
    const SRgb colour = RaceColour(r);
    if (r < 4)
      out.push_back({"GPL" + race + "0018", Mark(palette, 9, colour, false)});
    out.push_back({"GPL" + race + "0028", Mark(palette, 6, colour, false)});
    out.push_back({"GPL" + race + "0038", Mark(palette, 5, colour, true)});
  }
  const std::pair<const char*, SRgb> crystals[] = {{"GPLN0098", {236, 200, 40}},
                                                   {"GPLN0068", {220, 40, 36}},
                                                   {"GPLN0088", {240, 140, 30}},
                                                   {"GPLN0078", {230, 220, 120}},
                                                   {"GPLN0058", {236, 240, 250}}};
  for (const auto& [name, colour] : crystals)
    out.push_back({name, Mark(palette, 5, colour, true)});
}
