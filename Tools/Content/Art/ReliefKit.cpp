/*
 * Shades solid shapes pixel by pixel, so that flat outlines look like rock, towers and walls.
 * FillShaded is the common path for outlines: it measures the coverage on a mask, asks a callback
 * for each covered pixel's colour and blends it in. FillRound supplies a callback based on
 * RoundLight; Peaks supplies one that picks the governing peak and lights the pixel from it.
 * Masonry, the shadows and the glow need no outline and work straight on rectangles or an ellipse.
 * No state is kept between calls: noise comes from hashes of positions and the seed.
 */
#include "Content/Art/ReliefKit.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace relief
{
using drawkit::SPoint;
using drawkit::SPolygon;
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::Shade;
using tileshapes::Unit;

namespace reliefparts
{
// A peak of a skyline: its top and how far its flanks reach.
struct SPeak
{
  double x = 0;
  double y = 0;
  double slant = 0;
  int index = 0;
};

// Finds the tops among the inner points, a smaller y being higher. The two feet are never tops,
// and a neighbour that is a foot counts as far below, so the first and last skyline points can be
// tops too. Two equal points side by side both count.
std::vector<SPeak> PeaksOf(const SPolygon& outline, uint32_t seed)
{
  std::vector<SPeak> peaks;
  const int last = static_cast<int>(outline.size()) - 2;
  for (int k = 1; k <= last; ++k)
  {
    const double left = k > 1 ? outline[k - 1].y : 1e9;
    const double right = k < last ? outline[k + 1].y : 1e9;
    if (outline[k].y <= left && outline[k].y <= right)
    {
      // The crest leans down to the right of the top, each its own way.
      peaks.push_back({outline[k].x, outline[k].y, 0.12 + 0.4 * Unit(Hash(k, 3, seed)), k});
    }
  }
  return peaks;
}

// The top at x of a peak's reach: the nearest top, a tall one reaching
// farther than a low one.
const SPeak& NearestPeak(const std::vector<SPeak>& peaks, double x, double foot)
{
  size_t best = 0;
  double bestDistance = 1e18;
  for (size_t i = 0; i < peaks.size(); ++i)
  {
    // Distance is measured in peak heights, with 4 pixels as the least height. With the foot at
    // 100, a top at y 20 that is 40 pixels away scores 0.5 and beats one at y 80 only 15 pixels
    // away, which scores 0.75.
    const double distance = std::abs(x - peaks[i].x) / std::max(4.0, foot - peaks[i].y);
    if (distance < bestDistance)
    {
      bestDistance = distance;
      best = i;
    }
  }
  return peaks[best];
}

// From -1 to 1: the gullies radiating down from a top.
double Gullies(double u, int index)
{
  // The weights add up to 1, which keeps the sum within -1 to 1; the index shifts the waves so
  // that neighbouring peaks are cut differently.
  return 0.5 * std::sin(u * 23 + index) + 0.3 * std::sin(u * 51 + 2.0 * index) +
         0.2 * std::sin(u * 97 + 3.0 * index);
}

SRgb PeakPixel(const SPeakLook& look, const SPeak& peak, double foot, double highest, int x, int y,
               uint32_t seed)
{
  const double below = std::max(0.0, y - peak.y);
  // The crest is a line falling from the top by the peak's slant, with a sine of 1.5 pixels either
  // way to keep it from being straight.
  const double crest = peak.x + below * peak.slant + 1.5 * std::sin(below * 0.21 + peak.index);
  // -1 on the lit face, 1 in the shade, a soft turn over the crest.
  const double side = std::clamp((x - crest) / 2.5, -1.0, 1.0);
  // Sideways offset over depth stays nearly the same along a line from the top, which makes the
  // gullies fan out. The 6 avoids a division by zero at the top itself.
  const double u = (x - peak.x) / (below + 6);
  const double gully = look.gullies * Gullies(u, peak.index) * std::min(1.0, below / 8);
  const double grain = Unit(Hash(x, y, seed)) - 0.5;
  // The sine moves the snow's edge between 0.3 and 1 of its depth, and peaks under 40 pixels high
  // get less: with snow 20, one of 20 pixels carries 3 to 10.
  const double snowLine = peak.y + look.snow * (0.65 + 0.35 * std::sin(u * 17 + peak.index)) *
                                       std::min(1.0, (foot - peak.y) / 40);
  SRgb colour;
  if (look.snow > 0 && y < snowLine)
  {
    colour = Mix(look.snowLit, look.snowShade, (side + 1) / 2);
    colour = Shade(colour, 1.0 + 0.05 * gully + 0.03 * grain);
  }
  else
  {
    // Before gullies and grain the lit face gets 1.16 and the shaded one 0.62.
    const double light = 1.16 - 0.27 * (side + 1) + 0.13 * gully + 0.07 * grain;
    colour = Shade(look.rock, light);
  }
  // Measured from the highest top of the whole range, so a lower peak already starts in some haze.
  const double depth = std::clamp((y - highest) / std::max(1.0, foot - highest), 0.0, 1.0);
  return Mix(colour, look.haze, look.hazeAmount * std::pow(depth, 1.3));
}
}

double RoundLight(double t)
{
  // The surface turns by asin(t) from the viewer; the light comes from 50
  // degrees to the left.
  const double angle = std::asin(std::clamp(t, -1.0, 1.0));
  // The maximum drops light from behind the body, leaving 0.55 there. The middle gets about 1.08
  // and the left edge about 1.06.
  return 0.55 + 0.67 * std::max(0.0, std::cos(angle + 0.87)) + 0.1 * (1 - t * t);
}

void FillShaded(SRgbaPicture& p, const SPolygon& outline, const std::function<SRgb(int x, int y)>& paint)
{
  const drawkit::SPixelBox box = drawkit::PixelBoxOf(p, {outline});
  if (box.Empty())
    return;
  const int x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
  // The outline's coverage, drawn on a mask of its box.
  SRgbaPicture mask = MakePicture(x1 - x0, y1 - y0);
  // Only the mask's alpha is read later, so the white is arbitrary. The outline is shifted to the
  // mask's corner, while the callback gets picture coordinates.
  drawkit::FillPolygon(mask, drawkit::Placed(outline, -x0, -y0, 1.0), SRgb{255, 255, 255});
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
    {
      const int cover = PixelAt(mask, x - x0, y - y0)[3];
      if (cover > 0)
        drawkit::Cover(p, x, y, paint(x, y), cover / 255.0);
    }
}

void FillRound(SRgbaPicture& p, const SPolygon& outline, const SRgb& colour, double cx, double half,
               double grain, uint32_t seed)
{
  FillShaded(p, outline,
             [&](int x, int y)
             {
               // Taken at the pixel's centre; a half width below 1 counts as 1, which avoids
               // dividing by zero.
               const double t = (x + 0.5 - cx) / std::max(1.0, half);
               const double noise = grain * (Unit(Hash(x, y, seed)) - 0.5);
               return Shade(colour, RoundLight(t) + noise);
             });
}

void Peaks(SRgbaPicture& p, const SPolygon& outline, const SPeakLook& look, uint32_t seed)
{
  if (outline.size() < 3)
    return;
  const std::vector<reliefparts::SPeak> peaks = reliefparts::PeaksOf(outline, seed);
  // NearestPeak returns an element of the list and so needs at least one.
  if (peaks.empty())
    return;
  // The lower of the two feet serves as the ground for the whole range.
  const double foot = std::max(outline.front().y, outline.back().y);
  double highest = foot;
  for (const reliefparts::SPeak& peak : peaks)
    highest = std::min(highest, peak.y);
  FillShaded(p, outline,
             [&](int x, int y)
             {
               const reliefparts::SPeak& peak = reliefparts::NearestPeak(peaks, x + 0.5, foot);
               return reliefparts::PeakPixel(look, peak, foot, highest, x, y, seed);
             });
}

void Masonry(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& stone, int course, int block,
             uint32_t seed)
{
  const int rows = std::max(1, y1 - y0);
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
  {
    // Rows and columns count from the wall's own corner, so a wall partly outside the picture is
    // cut without its pattern shifting. The course and the block are divisors and must not be 0.
    const int row = (y - y0) / course;
    const int inCourse = (y - y0) % course;
    // Every other course moves by half a block so that joints do not line up: with blocks of 12
    // they fall at columns 5 and 17, then at 11 and 23.
    const int shift = row % 2 == 0 ? block / 2 : 0;
    // Lower courses lie in the shade of the ground and take the damp.
    const double foot = 1.0 - 0.2 * (y - y0) / rows;
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x)
    {
      const int column = (x - x0 + shift) / block;
      const int inBlock = (x - x0 + shift) % block;
      double light = foot * (0.93 + 0.14 * Unit(Hash(column, row, seed)));
      light *= 1.0 + 0.07 * (Unit(Hash(x, y, seed + 1)) - 0.5);
      // Joints are tested before lit edges, so a pixel that is both stays dark.
      if (inCourse == course - 1 || inBlock == block - 1)
        light *= 0.6;
      else if (inCourse == 0 || inBlock == 0)
        light *= 1.13;
      // Rain has stained a few columns below the joints.
      if (Unit(Hash(x / 2, row / 3, seed + 2)) > 0.93)
        light *= 0.9;
      PutPixel(p, x, y, Shade(stone, light));
    }
  }
}

void ShadowBelow(SRgbaPicture& p, int x0, int x1, int y, int depth, double strength)
{
  for (int row = 0; row < depth; ++row)
  {
    // Fades in even steps: strength 0.8 over 4 rows gives 0.8, 0.6, 0.4 and 0.2. Rows outside the
    // picture are dropped by Blend.
    const double amount = strength * (1.0 - row / static_cast<double>(depth));
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x)
      scenery::Blend(p, x, y + row, SRgb{8, 6, 10}, amount);
  }
}

void ShadowRight(SRgbaPicture& p, int x, int width, int y0, int y1, double strength)
{
  for (int column = 0; column < width; ++column)
  {
    // The same even fade as in ShadowBelow, taken column by column.
    const double amount = strength * (1.0 - column / static_cast<double>(width));
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
      scenery::Blend(p, x + column, y, SRgb{8, 6, 10}, amount);
  }
}

void Glow(SRgbaPicture& p, double cx, double cy, double rx, double ry, const SRgb& colour, double strength)
{
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x)
    {
      // The distance is 1 on the ellipse's edge; squaring the falloff leaves a quarter of the
      // strength halfway out.
      const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
      if (d < 1)
        scenery::Blend(p, x, y, colour, strength * (1 - d) * (1 - d));
    }
}
}
