/*
 * Paints the far scenery of a view: ridges, snow, clouds, stars, dead trees and graves.
 * LandHorizon chooses one of five horizons by the land's letter, and each builds its scene from
 * the shared helpers, mostly from back to front, since later shapes cover earlier ones. Soft
 * things go through Blend, hard ones through filled polygons. Positions and sizes are drawn from
 * hashes of a counter, a fixed number per property and the seed; the seed is shifted between
 * layers so that they do not repeat each other.
 */
#include "Content/Art/SceneryKit.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>

namespace scenery
{
using drawkit::SPolygon;
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::Shade;
using tileshapes::Unit;

// Ignores points outside the picture, so callers such as Clouds and Stars need not clip their
// shapes. An amount above 1 counts as 1, and one of 0 or less changes nothing.
void Blend(SRgbaPicture& p, int x, int y, const SRgb& colour, double amount)
{
  if (x < 0 || y < 0 || x >= p.width || y >= p.height || amount <= 0)
    return;
  const uint8_t* under = PixelAt(p, x, y);
  PutPixel(p, x, y, Mix(SRgb{under[0], under[1], under[2]}, colour, std::min(1.0, amount)));
}

void GrainedGradient(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& top, const SRgb& bottom,
                     double grain, int cell, uint32_t seed)
{
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
  {
    // Dividing by one less than the rows lets the last one reach the bottom colour: 5 rows give 0,
    // 0.25, 0.5, 0.75 and 1. A single row takes the top colour instead of dividing by zero.
    const SRgb row = Mix(top, bottom, y1 - y0 > 1 ? (y - y0) * 1.0 / (y1 - y0 - 1) : 0.0);
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x)
    {
      // Pixels of one cell share the coarse noise, which makes blotches; the fine noise differs by
      // pixel and has its own seed. The cell is a divisor and must not be 0.
      const double coarse = Unit(Hash(x / cell, y / cell, seed)) - 0.5;
      const double fine = Unit(Hash(x, y, seed + 1)) - 0.5;
      PutPixel(p, x, y, Shade(row, 1.0 + grain * (coarse + 0.5 * fine)));
    }
  }
}

// Builds a zigzag outline closed at the foot, tops and dips taking turns. SnowCaps relies on this
// layout of one foot point at each end.
SPolygon Ridge(int width, int foot, int step, int low, int high, uint32_t seed)
{
  SPolygon ridge = {{0.0, static_cast<double>(foot)}};
  // Starts left of the picture and runs past its right side so that no slope ends in view. Since x
  // advances by half a step in whole numbers, the step must be at least 2.
  for (int x = -step / 2, i = 0; x <= width + step; x += step / 2, ++i)
  {
    const bool top = i % 2 == 0;
    // With Unit between 0 and 1, a dip stays below each top: low 30 and high 62 give tops of 30 to
    // 62 and dips of 13.5 to 25.5.
    const double rise =
        top ? low + (high - low) * Unit(Hash(i, 7, seed)) : low * (0.45 + 0.4 * Unit(Hash(i, 9, seed)));
    ridge.push_back({static_cast<double>(x), foot - rise});
  }
  ridge.push_back({static_cast<double>(width), static_cast<double>(foot)});
  return ridge;
}

void SnowCaps(SRgbaPicture& p, const SPolygon& ridge, double above, const SRgb& snow)
{
  // Leaves out the feet and the outermost skyline points, whose neighbours on one side are feet.
  for (size_t i = 2; i + 2 < ridge.size(); ++i)
  {
    const drawkit::SPoint& at = ridge[i];
    const double left = ridge[i - 1].y - at.y, right = ridge[i + 1].y - at.y;
    // A dip has negative drops and is skipped here too. The limit must be above 0, as both drops
    // are divisors below.
    if (left < above || right < above)
      continue;
    // The smaller drop sets the depth, so the cap stays on both slopes. Drops of 20 and 40 give 7
    // pixels, which is 0.35 of the way to the left neighbour and 0.175 of the way to the right.
    const double depth = std::min(left, right) * 0.35;
    const double lx = at.x + (ridge[i - 1].x - at.x) * depth / left;
    const double rx = at.x + (ridge[i + 1].x - at.x) * depth / right;
    // The points between the cap's corners lie higher than the corners, which gives the snow a
    // jagged lower edge.
    drawkit::FillPolygon(p,
                         {{at.x, at.y},
                          {rx, at.y + depth},
                          {(at.x + rx) / 2, at.y + depth * 0.7},
                          {at.x, at.y + depth},
                          {(at.x + lx) / 2, at.y + depth * 0.75},
                          {lx, at.y + depth}},
                         snow);
  }
}

void Clouds(SRgbaPicture& p, int width, int horizon, const SRgb& colour, double opacity, int count,
            uint32_t seed)
{
  for (int i = 0; i < count; ++i)
  {
    const double cx = width * Unit(Hash(i, 1, seed));
    const double cy = 6 + (horizon - 20) * Unit(Hash(i, 2, seed));
    const double rx = 18 + 26 * Unit(Hash(i, 3, seed)), ry = 4 + 4 * Unit(Hash(i, 4, seed));
    for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
      for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x)
      {
        // This is already the squared distance, and it is squared again for the opacity: halfway
        // out 0.94 of it is left, so a cloud is dense inside and thins near its edge. The shade
        // runs from 1.15 at the top to 0.85 at the bottom.
        const double d = std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2);
        if (d < 1)
          Blend(p, x, y, Shade(colour, 1.0 - 0.15 * (y - cy) / ry), opacity * (1 - d * d));
      }
  }
}

void Stars(SRgbaPicture& p, int width, int horizon, int count, uint32_t seed)
{
  for (int i = 0; i < count; ++i)
  {
    const int x = static_cast<int>(width * Unit(Hash(i, 11, seed)));
    const int y = static_cast<int>(horizon * Unit(Hash(i, 12, seed)));
    // The strength varies from star to star, starting at 0.4, so that some look fainter.
    Blend(p, x, y, SRgb{235, 232, 250}, 0.4 + 0.6 * Unit(Hash(i, 13, seed)));
  }
}

void DeadTree(SRgbaPicture& p, double x, double y, double height, const SRgb& wood, uint32_t seed)
{
  struct SBranch
  {
    double x, y, angle, length, width;
  };
  // The trunk points straight up, as y grows downwards. Segments still to be drawn wait in this
  // list, and the last one added is drawn first.
  std::vector<SBranch> open = {{x, y, -1.5708, height * 0.45, std::max(1.5, height / 14)}};
  // Lengths of 0.45, 0.279, 0.173 and 0.107 of the height stop the splitting after four
  // generations, 15 segments in all; the limit of 40 is a further bound.
  for (int n = 0; !open.empty() && n < 40; ++n)
  {
    // A copy, because the element is removed at once and its values are needed for the two
    // branches.
    const SBranch b = open.back();
    open.pop_back();
    const double ex = b.x + std::cos(b.angle) * b.length, ey = b.y + std::sin(b.angle) * b.length;
    // Half the width, at right angles to the branch. The far end narrows to 0.6 of it, the width
    // its branches start with.
    const double nx = -std::sin(b.angle) * b.width / 2, ny = std::cos(b.angle) * b.width / 2;
    drawkit::FillPolygon(p,
                         {{b.x - nx, b.y - ny},
                          {ex - nx * 0.6, ey - ny * 0.6},
                          {ex + nx * 0.6, ey + ny * 0.6},
                          {b.x + nx, b.y + ny}},
                         wood);
    if (b.length > height * 0.12)
      for (int k = 0; k < 2; ++k)
      {
        const double turn = (k == 0 ? -1 : 1) * (0.35 + 0.4 * Unit(Hash(n, k, seed)));
        open.push_back({ex, ey, b.angle + turn, b.length * 0.62, b.width * 0.6});
      }
  }
}

// The point given is the middle of the stone's foot, and both forms stand one size high.
void Gravestone(SRgbaPicture& p, double x, double y, double size, bool cross, const SRgb& stone)
{
  const SRgb dark = Shade(stone, 0.55);
  if (cross)
  {
    drawkit::FillPolygon(p, drawkit::Rect(x - size * 0.12, y - size, x + size * 0.12, y), stone);
    drawkit::FillPolygon(p, drawkit::Rect(x - size * 0.4, y - size * 0.75, x + size * 0.4, y - size * 0.55),
                         stone);
    drawkit::FillPolygon(p, drawkit::Rect(x + size * 0.05, y - size, x + size * 0.12, y), dark);
    return;
  }
  SPolygon stoneShape = drawkit::Rect(x - size * 0.3, y - size * 0.7, x + size * 0.3, y);
  drawkit::FillPolygon(p, stoneShape, stone);
  // Centred on the slab's upper edge, so its upper half rounds the top and adds the remaining 0.3
  // of the height.
  drawkit::FillPolygon(p, drawkit::Ellipse(x, y - size * 0.7, size * 0.3, size * 0.3), stone);
  drawkit::FillPolygon(p, drawkit::Rect(x + size * 0.15, y - size * 0.8, x + size * 0.3, y), dark);
}

namespace
{
void HillsHorizon(SRgbaPicture& p, int horizon, uint32_t seed)
{
  // The high, bluish ridge goes first and the lower green one over it. Both reach 4 pixels below
  // the horizon.
  drawkit::FillPolygon(p, Ridge(p.width, horizon + 4, 90, 10, 28, seed), SRgb{104, 140, 150});
  drawkit::FillPolygon(p, Ridge(p.width, horizon + 4, 60, 6, 16, seed + 1), SRgb{84, 132, 62});
  for (int i = 0; i < 18; ++i)
    drawkit::FillPolygon(p,
                         drawkit::Ellipse(p.width * Unit(Hash(i, 1, seed)),
                                          horizon - 4 + 6 * Unit(Hash(i, 2, seed)),
                                          5 + 3 * Unit(Hash(i, 3, seed)), 4),
                         SRgb{50, 92, 44});
}

void VolcanoHorizon(SRgbaPicture& p, int horizon, uint32_t seed)
{
  for (const double cx : {p.width * 0.3, p.width * 0.78})
  {
    // The centre enters the hash so that the two craters can differ in height.
    const double crater = horizon - 44.0 + 10 * Unit(Hash(static_cast<uint32_t>(cx), 1, seed));
    drawkit::FillPolygon(
        p, {{cx - 80, horizon + 4.0}, {cx - 10, crater}, {cx + 10, crater}, {cx + 80, horizon + 4.0}},
        SRgb{36, 26, 28});
    drawkit::FillPolygon(p, drawkit::Ellipse(cx, crater, 10, 3), SRgb{255, 160, 60});
    // One lava stream down each flank, the second mirrored by the sign of k.
    for (int k = -1; k <= 1; k += 2)
      drawkit::FillPolygon(p,
                           {{cx + k * 3.0, crater + 1},
                            {cx + k * 24.0, crater + 30},
                            {cx + k * 21.0, crater + 32},
                            {cx + k * 1.0, crater + 2}},
                           SRgb{236, 110, 40});
  }
  // Drawn last so that the dark clouds pass in front of the mountains.
  Clouds(p, p.width, horizon - 20, SRgb{44, 30, 30}, 0.7, 6, seed + 2);
}

void GraveHorizon(SRgbaPicture& p, int horizon, uint32_t seed)
{
  // The stars come before the moon, which covers those behind it.
  Stars(p, p.width, horizon - 10, 50, seed);
  const double mx = p.width * 0.8, my = horizon * 0.35;
  drawkit::FillPolygon(p, drawkit::Ellipse(mx, my, 13, 13), SRgb{226, 224, 206});
  drawkit::FillPolygon(p, drawkit::Ellipse(mx + 4, my - 3, 4, 3), SRgb{196, 194, 180});
  drawkit::FillPolygon(p, Ridge(p.width, horizon + 4, 80, 4, 12, seed + 1), SRgb{44, 38, 58});
  // Each tree gets its own seed, without which all ten would branch alike.
  for (int i = 0; i < 10; ++i)
    DeadTree(p, p.width * Unit(Hash(i, 1, seed)), horizon + 2, 16 + 14 * Unit(Hash(i, 2, seed)),
             SRgb{34, 30, 46}, seed + 10 + i);
  // The graves stand lower in the picture than the trees and are drawn after them, which puts them
  // in front.
  for (int i = 0; i < 7; ++i)
    Gravestone(p, p.width * Unit(Hash(i, 3, seed)), horizon + 6 + 6 * Unit(Hash(i, 4, seed)), 9,
               Unit(Hash(i, 5, seed)) < 0.4, SRgb{120, 116, 124});
}

void PeakHorizon(SRgbaPicture& p, int horizon, uint32_t seed)
{
  // The far ridge is kept because SnowCaps needs its points again. The caps are laid before the
  // near ridge so that the near one can hide their lower parts.
  const drawkit::SPolygon far = Ridge(p.width, horizon + 4, 70, 30, 62, seed);
  drawkit::FillPolygon(p, far, SRgb{124, 130, 142});
  SnowCaps(p, far, 12, SRgb{236, 240, 246});
  const drawkit::SPolygon near = Ridge(p.width, horizon + 4, 50, 8, 22, seed + 1);
  drawkit::FillPolygon(p, near, SRgb{96, 92, 90});
}

void ForestHorizon(SRgbaPicture& p, int horizon, uint32_t seed)
{
  for (int i = 0; i < 60; ++i)
  {
    // The height also sets the half width, 0.35 of it, so tall firs are broader: 20 pixels give 7
    // to either side.
    const double x = p.width * Unit(Hash(i, 1, seed)), h = 14 + 14 * Unit(Hash(i, 2, seed));
    drawkit::FillPolygon(p, {{x - h * 0.35, horizon + 4.0}, {x, horizon - h}, {x + h * 0.35, horizon + 4.0}},
                         Shade(SRgb{46, 84, 50}, 0.8 + 0.3 * Unit(Hash(i, 3, seed))));
  }
}
}

// The letter must match exactly; any other, a small one included, gets the forest.
void LandHorizon(SRgbaPicture& p, char land, int horizon, uint32_t seed)
{
  if (land == 'H')
    HillsHorizon(p, horizon, seed);
  else if (land == 'D')
    PeakHorizon(p, horizon, seed);
  else if (land == 'E')
    VolcanoHorizon(p, horizon, seed);
  else if (land == 'U')
    GraveHorizon(p, horizon, seed);
  else
    ForestHorizon(p, horizon, seed);
}
}
