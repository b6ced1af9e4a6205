/*
 * Draws the terrain tiles from hashed noise, so the same terrain, tile and variant give the same
 * picture on every run with the same palette. The tile number is first turned into a neighbour
 * mask, then the ground letter and terrain code choose the drawing. Plains and water are computed
 * pixel by pixel over the diamond and may hand single pixels to the palette's cycled entries.
 * Forests and mountains are stamped on the taller canvas from back to front. Each drawing is made
 * in RGB and matched to the shared master palette as its last colour step.
 */
#include "Content/Art/TerrainPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/TileShapes.h"
#include "Content/Tables/CsvReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace tileshapes;

namespace
{
// The position in this list is the land number. It also picks the colour ramp, the ground details
// and the tree style, so those tables must keep the same order.
const char* const kLandCodes[] = {"HU", "DW", "HE", "UN", "NE"};
constexpr int kLandCount = 5;

int LandOf(const std::string& terrain)
{
  for (int i = 0; i < kLandCount; ++i)
  {
    if (terrain == kLandCodes[i])
    {
      return i;
    }
  }
  return -1;
}

// A ground tile: `paint` gives the colour of each pixel of the diamond from
// the pixel and its place in the cell (u, v), and may set `cycled` to a step
// of the palette's cycled entries from `firstCycled` on, which the pixel then
// shows instead.
template <class Paint> SIndexedPicture PaintGround(CMasterPalette& palette, int firstCycled, Paint paint)
{
  SRgbaPicture rgba = MakePicture(kTileWidth, kTileHeight);
  // One slot per pixel, row by row; -1 means the pixel keeps its painted colour.
  std::vector<int> cycled(static_cast<size_t>(kTileWidth) * kTileHeight, -1);
  for (int y = 0; y < kTileHeight; ++y)
  {
    for (int x = 0; x < kTileWidth; ++x)
    {
      double u = 0;
      double v = 0;
      PixelToCell(x, y, 0, u, v);
      if (InsideDiamond(u, v))
      {
        PutPixel(rgba, x, y, paint(x, y, u, v, cycled[static_cast<size_t>(y) * kTileWidth + x]));
      }
    }
  }
  // The cycled entries are written after the matching, because matching by colour would choose an
  // index for those pixels as well and lose the step the painter asked for.
  SIndexedPicture picture = IndexWithPalette(rgba, palette);
  for (size_t i = 0; i < cycled.size(); ++i)
  {
    if (cycled[i] >= 0)
    {
      picture.index[i] = static_cast<uint8_t>(firstCycled + cycled[i]);
    }
  }
  return picture;
}
}

bool ReadTileKeys(const std::string& csvPath, std::vector<STileKey>& keys, std::string& error)
{
  std::vector<CsvRecord> records;
  if (!ReadCsvFile(csvPath, records, error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    const auto& f = records[i].fields;
    // Further fields are allowed, but the terrain must have two characters and the ground one,
    // since the image name is built from them. Keys read before a bad row stay in the list.
    if (f.size() < 4 || f[0].size() != 2 || f[1].size() != 1)
    {
      error = csvPath + ":" + std::to_string(records[i].line) + ": expected TERRAIN,GROUND,NDX,QTY";
      return false;
    }
    STileKey key;
    key.terrain = f[0];
    key.ground = f[1][0];
    key.tile = std::atoi(f[2].c_str());
    key.quantity = std::atoi(f[3].c_str());
    keys.push_back(key);
  }
  return true;
}

std::string TileImageName(const std::string& terrain, char ground, int tile, int variant)
{
  char name[16];
  // Terrain "HU", ground 'P', tile 3 and variant 12 give "HUP0312". The remainders hold each
  // number to two digits.
  std::snprintf(name, sizeof(name), "%s%c%02d%02d", terrain.c_str(), ground, tile % 100, variant % 100);
  return name;
}

std::vector<uint8_t> CanonicalMasks(const std::function<int(uint8_t)>& tileOfMask, int tileCount)
{
  // A neighbour that some masks of the tile count as alike and others not
  // makes no difference to the tile: it is drawn as alike.
  std::vector<uint8_t> masks(static_cast<size_t>(tileCount), 0);
  // The counter is an int because a uint8_t would wrap to 0 and never reach 256. If only 0x40 and
  // 0x50 lead to a tile, its mask becomes 0x50. A tile that no mask leads to keeps 0, which is
  // unlike on all sides.
  for (int mask = 0; mask < 256; ++mask)
  {
    const int tile = tileOfMask(static_cast<uint8_t>(mask));
    if (tile >= 0 && tile < tileCount)
    {
      masks[static_cast<size_t>(tile)] |= static_cast<uint8_t>(mask);
    }
  }
  return masks;
}

// The palette is kept by reference and must outlive the painter. The masks are indexed by tile
// number.
CTerrainPainter::CTerrainPainter(CMasterPalette& palette, std::vector<uint8_t> masks)
    : m_palette(palette), m_masks(std::move(masks))
{
}

bool CTerrainPainter::Paint(const std::string& terrain, char ground, int tile, int variant,
                            SIndexedPicture& picture, std::string& error)
{
  // A tile number outside the table counts as alike on all sides and is drawn without a border.
  const uint8_t mask =
      tile >= 0 && tile < static_cast<int>(m_masks.size()) ? m_masks[static_cast<size_t>(tile)] : 0xFF;
  const int land = LandOf(terrain);
  // Letter and terrain code must both match, or the picture is left untouched and an error
  // returned. A forest ignores the mask, so its tiles differ only by land and variant.
  if (ground == 'P' && land >= 0)
  {
    picture = PaintPlain(land, mask, variant);
  }
  else if (ground == 'W' && terrain == "WA")
  {
    picture = PaintWater(mask, variant);
  }
  else if (ground == 'F' && land >= 0)
  {
    picture = PaintForest(land, variant);
  }
  else if (ground == 'M' && terrain == "MO")
  {
    picture = PaintMountains(mask, variant);
  }
  else
  {
    error = "no drawing for terrain " + terrain + " ground " + std::string(1, ground);
    return false;
  }
  return true;
}

SIndexedPicture CTerrainPainter::PaintPlain(int land, uint8_t mask, int variant)
{
  const SColourRamp& ramp = ArtRamp(kRampHumanLands + land);
  // The seed leaves the variant out on purpose: noise taken from it is the same in all variants
  // and so continues across cell sides. Only the seeds that add the variant make a difference
  // between them.
  const uint32_t seed = 100 + static_cast<uint32_t>(land) * 10;
  return PaintGround(
      m_palette, masterpalette::kFirstEmber,
      [&](int x, int y, double u, double v, int& ember)
      {
        const double edge = EdgeDistance(u, v, mask);
        // Details of the variant fade out towards the sides, so that all
        // variants meet their neighbours in the shared pattern.
        const double inner = Smooth(0.05, 0.3, std::min({u, v, 1 - u, 1 - v}));
        // A fine pattern shared by all tiles of the land joins them at their
        // sides; each variant's own broad patches fill the middle, so that the
        // map does not repeat from cell to cell.
        const uint32_t own = seed + 50 + static_cast<uint32_t>(variant) * 17;
        // With noise in -1..1 and the grain's 0.025 added, t stays between 0.055 and 0.945 before
        // any snow drift.
        double t = 0.5 +
                   0.12 * (0.6 * PeriodicNoise(u, v, 7, seed + 1) + 0.4 * PeriodicNoise(u, v, 14, seed + 2)) +
                   inner * (0.2 * PeriodicNoise(u, v, 2, own) + 0.1 * PeriodicNoise(u, v, 5, own + 1));
        const double grain = Unit(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                       seed + 7 + static_cast<uint32_t>(variant)));
        t += (grain - 0.5) * 0.05;
        if (land == 1)
        {
          // Drifts of snow over the dwarves' highlands.
          t += 0.35 * inner * Smooth(0.2, 0.5, PeriodicNoise(u, v, 3, own + 2));
        }
        SRgb colour = ramp.At(t);
        // Halving x gives two neighbouring pixels the same number, so a speck is two pixels wide.
        const double speck = Unit(Hash(static_cast<uint32_t>(x) / 2, static_cast<uint32_t>(y),
                                       seed + 90 + static_cast<uint32_t>(variant)));
        if (inner > 0.5 && speck > 0.985)
        {
          // Flowers, snow, embers, bones, dry tufts.
          const SRgb detail[kLandCount] = {
              {226, 212, 92}, {244, 246, 250}, {240, 120, 20}, {206, 200, 180}, {190, 160, 90}};
          colour = detail[land];
          if (land == 2)
          {
            // The speck is above 0.985 here, so the step comes from 985 to 1000 and neighbouring
            // embers can glow at different moments. The cycled entry replaces the pixel's colour,
            // so the border darkening below does not show on it.
            ember = static_cast<int>(speck * 1000) % masterpalette::kEmberCount;
          }
        }
        else if (inner > 0.3 && speck < 0.02)
        {
          colour = Shade(colour, 0.7);
        }
        // Towards an unlike neighbour the ground darkens into a border.
        const double rim = 1 - Smooth(0.0, 0.22, edge + 0.04 * PeriodicNoise(u, v, 12, seed + 3));
        // The rim is 1 at the side itself and 0 from about 0.22 inwards. With no unlike neighbour
        // the distance is 9, so no border appears.
        if (rim > 0)
        {
          colour = Mix(colour, Shade(ramp.At(0.25), 0.8), 0.75 * rim);
        }
        return colour;
      });
}

SIndexedPicture CTerrainPainter::PaintWater(uint8_t mask, int variant)
{
  const SColourRamp& water = ArtRamp(kRampWater);
  const SColourRamp& sand = ArtRamp(kRampSand);
  const uint32_t seed = 300;
  return PaintGround(
      m_palette, masterpalette::kFirstWater,
      [&](int x, int y, double u, double v, int& glint)
      {
        // The wobble of the shoreline does not depend on the variant; otherwise beaches of
        // neighbouring cells would not meet.
        const double edge = EdgeDistance(u, v, mask) + 0.035 * PeriodicNoise(u, v, 10, seed + 4);
        const double inner = Smooth(0.05, 0.3, std::min({u, v, 1 - u, 1 - v}));
        const double depth =
            0.36 + 0.06 * PeriodicNoise(u, v, 7, seed) +
            0.1 * inner * PeriodicNoise(u, v, 2, seed + 20 + static_cast<uint32_t>(variant) * 17);
        SRgb colour = water.At(depth);
        // Shallows, a line of foam, then the beach.
        if (edge < 0.32)
        {
          // The limits are given in falling order, so the blend grows towards the shore: none at
          // 0.32, half at 0.22, full at 0.12. The foam and sand tests follow from wide to narrow,
          // each painting over the one before.
          colour = Mix(colour, water.At(0.68), Smooth(0.32, 0.12, edge));
        }
        if (edge < 0.13)
        {
          colour = water.At(0.9);
        }
        if (edge < 0.1)
        {
          colour = sand.At(0.45 + 0.4 * Smooth(0.0, 0.1, edge) + 0.1 * PeriodicNoise(u, v, 14, seed + 5));
        }
        // Ripples: short light streaks along the screen's rows; some glint
        // through the cycled entries.
        const double ripple =
            PeriodicNoise(u * 1.0, v * 1.0, 12, seed + 9 + static_cast<uint32_t>(variant % 2));
        // This equals x / 3 + 2 * y, so a streak is three pixels long, returns every 21 pixels and
        // moves 6 pixels left on each row down.
        const bool streak = ((x + 3 * y) / 3 + y) % 7 == 0;
        if (edge >= 0.3 && streak && ripple > 0.35)
        {
          // The sum u + v depends only on the pixel row and runs from 0 to 2, so the steps pass
          // through the cycle four times from the top corner to the bottom one.
          const int phase =
              static_cast<int>((u + v) * masterpalette::kWaterCount * 2) % masterpalette::kWaterCount;
          glint = phase;
        }
        else if (edge >= 0.3 && ripple > 0.55)
        {
          colour = water.At(depth + 0.12);
        }
        return colour;
      });
}

namespace
{
// A bare tree has no crown, so its leaves, conifer and snow settings have no effect.
struct STreeStyle
{
  SRgb leaves;
  SRgb wood;
  bool conifer;
  bool bare;
  bool snow;
};

void DrawTree(SRgbaPicture& picture, int baseX, int baseY, int size, const STreeStyle& style, uint32_t seed)
{
  const SRgb trunk = style.wood;
  const int trunkHeight = style.bare ? size : std::max(2, size / 4);
  for (int k = 0; k < trunkHeight; ++k)
  {
    PutPixel(picture, baseX, baseY - k, trunk);
    if (size > 9)
    {
      PutPixel(picture, baseX + 1, baseY - k, Shade(trunk, 0.7));
    }
  }
  if (style.bare)
  {
    // Crooked branches.
    for (int b = 0; b < 4; ++b)
    {
      // Branches start in the upper half of the trunk. The added 1 lets the highest start be
      // reached and keeps the divisor above zero.
      const int y0 = baseY - trunkHeight / 2 -
                     static_cast<int>(Hash(seed, static_cast<uint32_t>(b), 5) % (trunkHeight / 2 + 1));
      const int dir = (b % 2 == 0) ? -1 : 1;
      const int length = 2 + static_cast<int>(Hash(seed, static_cast<uint32_t>(b), 6) % 4);
      for (int k = 1; k <= length; ++k)
      {
        PutPixel(picture, baseX + dir * k, y0 - k / 2, trunk);
      }
    }
    return;
  }
  // The lowest crown row falls just above the trunk's top pixel, so no gap shows between them.
  const int crownBottom = baseY - trunkHeight + 1;
  const int crownHeight = size;
  for (int row = 0; row < crownHeight; ++row)
  {
    const double from = static_cast<double>(row) / crownHeight; // 0 at the top
    double half = 0;
    if (style.conifer)
    {
      // Stacked tiers, wider towards the bottom.
      const double tier = std::fmod(from * 3, 1.0);
      // The tier value climbs from 0 to 1 three times down the crown, which makes the saw-toothed
      // outline. For size 12 the last row reaches 4 pixels to each side.
      half = (0.25 + 0.75 * from) * (0.55 + 0.45 * tier) * size * 0.42;
    }
    else
    {
      const double c = from * 2 - 1;
      half = std::sqrt(std::max(0.0, 1 - c * c)) * size * 0.5;
    }
    const int y = crownBottom - crownHeight + row;
    for (int dx = -static_cast<int>(half); dx <= static_cast<int>(half); ++dx)
    {
      const double side = half > 0 ? dx / (half + 0.5) : 0;
      // The factor falls from about 1.15 at the upper left to 0.45 at the lower right, with up to
      // 0.06 of noise either way.
      const double light =
          1.15 - 0.45 * (side + 1) / 2 - 0.25 * from +
          0.12 * (Unit(Hash(static_cast<uint32_t>(baseX + dx), static_cast<uint32_t>(y), seed)) - 0.5);
      SRgb colour = Shade(style.leaves, light);
      if (style.snow && (row + dx + static_cast<int>(seed)) % 3 == 0 && from < 0.8)
      {
        colour = {232, 238, 246};
      }
      PutPixel(picture, baseX + dx, y, colour);
    }
  }
}
}

SIndexedPicture CTerrainPainter::PaintForest(int land, int variant)
{
  const STreeStyle styles[kLandCount] = {
      {{58, 112, 40}, {70, 48, 30}, false, false, false}, // human: broad-leaved
      {{34, 72, 40}, {60, 44, 30}, true, false, true},    // dwarf: snowy pines
      {{66, 26, 24}, {24, 16, 12}, true, false, false},   // heretic: dark thorn trees
      {{52, 40, 58}, {36, 28, 34}, false, true, false},   // undead: dead, bare and dark on the grey land
      {{74, 96, 40}, {76, 54, 32}, true, false, false},   // neutral: pines
  };
  SRgbaPicture rgba = MakePicture(kTileWidth, kOverlayHeight);
  const int top = (kOverlayHeight - kTileHeight) / 2;
  struct SSpot
  {
    int x;
    int y;
    int size;
  };
  std::vector<SSpot> spots;
  // The steps 31 and 7 give each pair of land and variant its own seed, as no difference between
  // two of the five lands makes 31 times it a multiple of 7.
  const uint32_t seed = 500 + static_cast<uint32_t>(land) * 31 + static_cast<uint32_t>(variant) * 7;
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
    {
      const double u = 0.2 + 0.3 * i + 0.1 * (Unit(Hash(seed, static_cast<uint32_t>(i * 3 + j), 1)) - 0.5);
      const double v = 0.2 + 0.3 * j + 0.1 * (Unit(Hash(seed, static_cast<uint32_t>(i * 3 + j), 2)) - 0.5);
      const int x = static_cast<int>(kTileWidth / 2 + (u - v) * kTileWidth / 2);
      const int y = static_cast<int>(top + (u + v) * kTileHeight / 2);
      // Sizes run from 10 to 15. The rearmost tree can stand on row 18, and at size 15 its crown
      // starts on row 1, still inside the canvas.
      const int size = 10 + static_cast<int>(Hash(seed, static_cast<uint32_t>(i * 3 + j), 3) % 6);
      spots.push_back({x, y, size});
    }
  }
  // Trees lower on the screen are nearer and must be drawn later, to cover those behind.
  std::sort(spots.begin(), spots.end(), [](const SSpot& a, const SSpot& b) { return a.y < b.y; });
  for (size_t i = 0; i < spots.size(); ++i)
  {
    // A soft shadow at the foot, then the tree.
    for (int dx = -3; dx <= 4; ++dx)
    {
      PutPixel(rgba, spots[i].x + dx, spots[i].y + 1, ArtRamp(kRampShadow).At(0.6));
    }
    DrawTree(rgba, spots[i].x, spots[i].y, spots[i].size, styles[land], seed + static_cast<uint32_t>(i));
  }
  return IndexWithPalette(rgba, m_palette);
}

SIndexedPicture CTerrainPainter::PaintMountains(uint8_t mask, int variant)
{
  const SColourRamp& rock = ArtRamp(kRampRock);
  SRgbaPicture rgba = MakePicture(kTileWidth, kOverlayHeight);
  const int top = (kOverlayHeight - kTileHeight) / 2;
  struct SPeak
  {
    double u;
    double v;
    double size;
  };
  const uint32_t seed = 700 + static_cast<uint32_t>(variant) * 13 + mask;
  std::vector<SPeak> peaks;
  // The centre must stay first, because index 0 is the peak made a quarter larger.
  const double spots[][2] = {{0.5, 0.5},   {0.25, 0.3}, {0.3, 0.72}, {0.72, 0.28},
                             {0.75, 0.75}, {0.5, 0.15}, {0.15, 0.5}};
  for (int i = 0; i < 7; ++i)
  {
    const double u = spots[i][0] + 0.08 * (Unit(Hash(seed, static_cast<uint32_t>(i), 1)) - 0.5);
    const double v = spots[i][1] + 0.08 * (Unit(Hash(seed, static_cast<uint32_t>(i), 2)) - 0.5);
    const double edge = EdgeDistance(u, v, mask);
    // Peaks near an unlike neighbour are left out so that the range ends inside its cell. The spot
    // at v 0.15 moves by at most 0.04, so it goes whenever the upper right neighbour is unlike.
    if (edge < 0.22)
    {
      continue;
    }
    // Peaks shrink towards the edge of the range: at distance 0.3 the size is 0.34 to 0.48, too
    // small for the snow below. From 0.625 on the distance no longer limits it.
    const double size =
        std::min(1.0, edge * 1.6) * (0.7 + 0.3 * Unit(Hash(seed, static_cast<uint32_t>(i), 3)));
    peaks.push_back({u, v, i == 0 ? size * 1.25 : size});
  }
  if (peaks.empty())
  {
    peaks.push_back({0.5, 0.5, 0.55});
  }
  std::sort(peaks.begin(), peaks.end(), [](const SPeak& a, const SPeak& b) { return a.u + a.v < b.u + b.v; });
  for (const SPeak& peak : peaks)
  {
    const int baseX = static_cast<int>(kTileWidth / 2 + (peak.u - peak.v) * kTileWidth / 2);
    const int baseY = static_cast<int>(top + (peak.u + peak.v) * kTileHeight / 2) + 3;
    const int height = static_cast<int>(10 + 20 * peak.size);
    const int halfWidth = static_cast<int>(7 + 13 * peak.size);
    for (int row = 0; row <= height; ++row)
    {
      const int y = baseY - height + row;
      const double from = static_cast<double>(row) / height;
      // The offset widens one flank and narrows the other, so the row shifts sideways and the
      // outline looks broken.
      const double jag = 1.5 * PeriodicNoise(from, peak.u, 5, seed + 8);
      const int left = static_cast<int>(from * halfWidth + jag);
      const int right = static_cast<int>(from * halfWidth * 0.9 - jag);
      for (int dx = -left; dx <= right; ++dx)
      {
        const double grain =
            Unit(Hash(static_cast<uint32_t>(baseX + dx), static_cast<uint32_t>(y), seed)) - 0.5;
        // Light from the upper left: the left face is bright, the right dark.
        const bool lit = dx < static_cast<int>(2 * jag);
        double t = lit ? 0.58 : 0.3;
        t += 0.1 * grain - 0.12 * from;
        SRgb colour = rock.At(t);
        // Snow reaches down 15 to 45 percent of the height, varying across the slope.
        const double snowLine = 0.3 + 0.15 * PeriodicNoise(static_cast<double>(dx) / 20, peak.v, 4, seed + 9);
        if (from < snowLine && peak.size > 0.5)
        {
          colour = lit ? rock.At(1.0) : SRgb{176, 186, 204};
        }
        PutPixel(rgba, baseX + dx, y, colour);
      }
    }
  }
  return IndexWithPalette(rgba, m_palette);
}
