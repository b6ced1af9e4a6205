#include "Content/Art/BattlePainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using tileshapes::Mix;
using tileshapes::PeriodicNoise;
using tileshapes::Shade;

// The battlefield of the battle screen's dialog: as tall as the units'
// places reach, so that they stand on the whole field.
constexpr int kFieldWidth = 368;
constexpr int kFieldHeight = 276;
// The horizon: sky above, ground below.
constexpr int kHorizon = 96;
constexpr int kSlotWidth = 60;
constexpr int kSlotHeight = 72;

struct SField
{
  const char* name;
  SRgb skyTop, skyLow;
  int groundRamp;
  SRgb accent;
};

// Ground with soft noise, the far ground lighter; a sky above.
SRgbaPicture Background(const SField& field, uint32_t seed)
{
  SRgbaPicture picture = MakePicture(kFieldWidth, kFieldHeight);
  const SColourRamp& ground = ArtRamp(field.groundRamp);
  for (int y = 0; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x)
    {
      if (y < kHorizon)
      {
        PutPixel(picture, x, y, Mix(field.skyTop, field.skyLow, y / static_cast<double>(kHorizon)));
        continue;
      }
      const double depth = (y - kHorizon) / static_cast<double>(kFieldHeight - kHorizon);
      const double n = PeriodicNoise(x / static_cast<double>(kFieldWidth),
                                     y / static_cast<double>(kFieldHeight), 24, seed);
      const SRgb base = ground.At(0.65 - 0.3 * depth + 0.12 * (n - 0.5));
      PutPixel(picture, x, y, n > 0.78 ? Mix(base, field.accent, 0.35) : base);
    }
  return picture;
}

// Tufts along the bottom edge; the rest transparent.
SRgbaPicture Foreground(const SField& field, uint32_t seed)
{
  SRgbaPicture picture = MakePicture(kFieldWidth, kFieldHeight);
  const SColourRamp& ground = ArtRamp(field.groundRamp);
  for (int x = 0; x < kFieldWidth; ++x)
  {
    const double n = PeriodicNoise(x / static_cast<double>(kFieldWidth), 0.5, 40, seed);
    const int height = 6 + static_cast<int>(18 * n);
    for (int y = kFieldHeight - height; y < kFieldHeight; ++y)
      PutPixel(picture, x, y, ground.At(0.25 + 0.3 * (kFieldHeight - y) / static_cast<double>(height)));
  }
  return picture;
}

// A slot mark: a frame of the slot's size in a colour, with a band across
// its lower part; wide marks cover two slots.
SRgbaPicture SlotMark(const SRgb& colour, int width, int bands)
{
  SRgbaPicture picture = MakePicture(width, kSlotHeight);
  for (int y = 0; y < kSlotHeight; ++y)
    for (int x = 0; x < width; ++x)
    {
      const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= kSlotHeight - 2;
      const int band = (kSlotHeight - 1 - y) / 6;
      const bool banded = y >= kSlotHeight - 6 * bands && band < bands && (kSlotHeight - 1 - y) % 6 < 4;
      if (frame)
        PutPixel(picture, x, y, Shade(colour, 0.7));
      else if (banded && x >= 4 && x < width - 4)
        PutPixel(picture, x, y, colour);
    }
  return picture;
}

// A small round badge.
SRgbaPicture Badge(const SRgb& colour, int side)
{
  SRgbaPicture picture = MakePicture(side, side);
  const double c = (side - 1) / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
    {
      const double d = std::hypot(x - c, y - c);
      if (d <= c + 0.3)
        PutPixel(picture, x, y, d > c - 1 ? SRgb{16, 14, 12} : Shade(colour, 1.1 - 0.3 * d / c));
    }
  return picture;
}
} // namespace

void PaintBattlePictures(CMasterPalette& palette, std::vector<SNamedPicture>& out)
{
  const SRgb day{96, 140, 200}, haze{176, 196, 214}, dusk{60, 40, 64}, ember{200, 96, 40};
  const SField fields[] = {
      {"CITY", day, haze, kRampRock, SRgb{120, 110, 96}},
      {"RUIN", SRgb{70, 80, 96}, SRgb{140, 140, 130}, kRampDeadWood, SRgb{90, 80, 70}},
      {"WATER", day, haze, kRampWater, SRgb{200, 220, 240}},
      {"BOAT", day, haze, kRampWater, SRgb{150, 110, 70}},
      {"HUMAN", day, haze, kRampHumanLands, SRgb{220, 210, 120}},
      {"HERETIC", dusk, ember, kRampHereticLands, SRgb{230, 120, 40}},
      {"UNDEAD", SRgb{30, 28, 40}, SRgb{90, 90, 110}, kRampUndeadLands, SRgb{170, 170, 190}},
      {"DWARF", day, haze, kRampDwarfLands, SRgb{160, 150, 140}},
      {"NEUTRAL", day, haze, kRampNeutralLands, SRgb{120, 150, 70}},
  };
  uint32_t seed = 900;
  for (const SField& field : fields)
  {
    out.push_back({field.name, IndexWithPalette(Background(field, seed), palette)});
    out.push_back({std::string(field.name) + "2", IndexWithPalette(Foreground(field, seed + 1), palette)});
    seed += 2;
  }
  const SRgb boost{236, 200, 40}, paralysis{120, 200, 240}, stone{150, 150, 150}, retreat{220, 80, 60};
  for (int level = 1; level <= 3; ++level)
    out.push_back(
        {"BOOST" + std::to_string(level), IndexWithPalette(SlotMark(boost, kSlotWidth, level), palette)});
  out.push_back({"PARALYZE", IndexWithPalette(SlotMark(paralysis, kSlotWidth, 3), palette)});
  out.push_back({"PETRIFY", IndexWithPalette(SlotMark(stone, kSlotWidth, 3), palette)});
  for (const char* side : {"A", "D"})
  {
    out.push_back(
        {std::string("RETRTS") + side, IndexWithPalette(SlotMark(retreat, kSlotWidth, 2), palette)});
    out.push_back(
        {std::string("RETRTL") + side, IndexWithPalette(SlotMark(retreat, 2 * kSlotWidth + 4, 2), palette)});
  }
  out.push_back({"SPBOOST", IndexWithPalette(Badge(SRgb{80, 200, 90}, 9), palette)});
  out.push_back({"SPLOWER", IndexWithPalette(Badge(SRgb{200, 60, 160}, 9), palette)});
  out.push_back({"PTBOOST", IndexWithPalette(Badge(SRgb{230, 160, 40}, 9), palette)});
  out.push_back({"RUPGRAD", IndexWithPalette(Badge(SRgb{240, 240, 250}, 11), palette)});
}
