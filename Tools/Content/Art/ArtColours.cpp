/*
 * Keeps the fixed colour tables and answers lookups by number. Numbers outside a table are clamped
 * to its nearest end, so a lookup does not fail.
 */
#include "Content/Art/ArtColours.h"

#include <algorithm>
#include <cmath>

namespace
{
// The rows follow the order of EArtRamp, whose values index them; the two must change together.
const SColourRamp kRamps[kArtRampCount] = {
    {"human lands", {{26, 46, 18}, {58, 98, 34}, {106, 148, 56}, {178, 196, 104}}, 12},
    {"dwarf lands", {{44, 54, 56}, {92, 108, 104}, {156, 172, 170}, {232, 240, 246}}, 12},
    {"heretic lands", {{36, 12, 10}, {96, 34, 22}, {150, 70, 36}, {206, 132, 70}}, 12},
    {"undead lands", {{28, 24, 34}, {70, 62, 78}, {118, 110, 120}, {168, 164, 156}}, 12},
    {"neutral lands", {{54, 48, 24}, {112, 104, 52}, {164, 150, 84}, {214, 198, 134}}, 12},
    {"water", {{10, 22, 58}, {26, 62, 118}, {58, 118, 170}, {150, 204, 224}}, 12},
    {"sand", {{120, 100, 60}, {170, 148, 96}, {210, 190, 136}, {240, 228, 186}}, 7},
    {"foliage", {{10, 26, 12}, {28, 64, 26}, {62, 110, 40}, {132, 170, 80}}, 9},
    {"dead wood", {{30, 20, 14}, {70, 48, 30}, {118, 90, 62}, {170, 146, 116}}, 8},
    {"rock", {{40, 38, 38}, {90, 84, 80}, {150, 144, 136}, {244, 246, 250}}, 12},
    {"ember", {{60, 8, 4}, {170, 40, 10}, {240, 120, 20}, {255, 220, 90}}, 6},
    {"shadow", {{8, 8, 10}, {20, 20, 24}, {34, 34, 40}, {48, 48, 56}}, 4},
};

const SRgb kRaceColours[5] = {{52, 100, 222}, {226, 164, 36}, {200, 30, 26}, {128, 56, 176}, {120, 112, 96}};
}

SRgb SColourRamp::At(double t) const
{
  // Four stops make three segments, so t is stretched to 0 to 3: the whole part picks the segment,
  // the rest blends within it. Water at 0.5 gives segment 1 and half way, which is {42, 90, 144}.
  t = std::clamp(t, 0.0, 1.0) * 3.0;
  // At t = 1 the index would be 3 and stops[i + 1] would lie outside the array; held to 2, f
  // becomes 1 and yields the last stop.
  const int i = std::min(2, static_cast<int>(t));
  const double f = t - i;
  const SRgb& a = stops[i];
  const SRgb& b = stops[i + 1];
  return {static_cast<int>(std::lround(a.r + (b.r - a.r) * f)),
          static_cast<int>(std::lround(a.g + (b.g - a.g) * f)),
          static_cast<int>(std::lround(a.b + (b.b - a.b) * f))};
}

const SColourRamp& ArtRamp(int ramp)
{
  return kRamps[std::clamp(ramp, 0, kArtRampCount - 1)];
}

SRgb RaceColour(int race)
{
  // A race of 7 gets the last colour, a negative one the first.
  return kRaceColours[std::clamp(race, 0, 4)];
}
