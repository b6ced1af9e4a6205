/*
 * Paints a background and a strip of tufts for each of nine battlefields, then the frames and
 * badges that mark slots, and adds them all to a list as named pictures. PaintBattlePictures holds
 * the table of fields and drives the rest. A background is built from back to front, sky, horizon,
 * then ground, with later layers covering the lower edge of earlier ones. What looks random comes
 * from hashing an index or position with a seed, so the seed settles a field's look. Each picture
 * is indexed against the one shared palette before it is stored.
 */
#include "Content/Art/BattlePainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/IconGlyphs.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"
#include "Content/Art/UnitPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::PeriodicNoise;
using tileshapes::Shade;
using tileshapes::Unit;

// The battlefield of the battle screen's dialog as a screen without a chat
// line shows it: the field and the chat's room below it. A screen with a
// chat line shows the upper 276 rows, as far as the units' places reach.
constexpr int kFieldWidth = 368;
constexpr int kFieldHeight = 392;
// The foreground's tufts, which stand on the field's bottom edge.
constexpr int kTuftsHeight = 24;
// The horizon: sky above, ground below.
constexpr int kHorizon = 96;
constexpr int kSlotWidth = 60;
constexpr int kSlotHeight = 72;

// What stands on a field's horizon.
enum class EHorizon
{
  kTown,  // the walls and roofs of a town
  kRuins, // broken columns and a fallen wall
  kSea,   // open water to the sky
  kLand   // the land of a race, or neutral lands (SceneryKit's LandHorizon)
};

// One row of the table in PaintBattlePictures. The ramp colours both the ground and the tufts, so
// the two match; the accent is mixed only into the ground, where the noise is highest.
struct SField
{
  const char* name;
  SRgb skyTop, skyLow;
  int groundRamp;
  SRgb accent;
  EHorizon horizon;
  // LandHorizon reads this for kLand alone, but Background also compares it with H to decide on
  // clouds. The table gives the other kinds N.
  char land; // for kLand: H, D, E, U or N
};

void FieldTown(SRgbaPicture& p, uint32_t seed)
{
  const SRgb stone{150, 144, 134}, roof{150, 80, 60};
  // The houses go first so that the wall painted after them hides their feet. The second hash
  // argument gives position, width and height separate draws: widths run from 10 to 20 pixels,
  // wall tops from 12 to 26 above the horizon.
  for (int i = 0; i < 14; ++i)
  {
    const double x = kFieldWidth * Unit(Hash(i, 1, seed)), w = 10 + 10 * Unit(Hash(i, 2, seed));
    const double top = kHorizon - 12 - 14 * Unit(Hash(i, 3, seed));
    drawkit::FillPolygon(p, drawkit::Rect(x - w / 2, top, x + w / 2, kHorizon + 2.0), Shade(stone, 0.85));
    drawkit::FillPolygon(p, {{x - w / 2 - 2, top}, {x, top - w * 0.6}, {x + w / 2 + 2, top}},
                         Shade(roof, 0.8));
  }
  drawkit::FillRect(p, 0, kHorizon - 10, kFieldWidth, kHorizon + 4, stone);
  // Merlons 6 wide on a step of 10; the last one starts at 360 and ends at 366, still inside the
  // 368 columns.
  for (int x = 0; x < kFieldWidth; x += 10)
    drawkit::FillRect(p, x, kHorizon - 14, x + 6, kHorizon - 10, stone);
  for (int x = 30; x < kFieldWidth; x += 100)
  {
    drawkit::FillRect(p, x - 8, kHorizon - 30, x + 8, kHorizon + 4, Shade(stone, 1.05));
    drawkit::FillPolygon(
        p, {{x - 11.0, kHorizon - 30.0}, {x + 0.0, kHorizon - 46.0}, {x + 11.0, kHorizon - 30.0}}, roof);
  }
}

void FieldRuins(SRgbaPicture& p, uint32_t seed)
{
  const SRgb stone{128, 122, 112};
  for (int i = 0; i < 9; ++i)
  {
    // The centre stays at least 16 pixels from either edge, so a column 10 wide is not cut off.
    // The uneven heights top + 3, top and top + 5 make its broken head.
    const double x = 16 + (kFieldWidth - 32) * Unit(Hash(i, 1, seed));
    const double top = kHorizon - 10 - 34 * Unit(Hash(i, 2, seed));
    drawkit::FillPolygon(
        p,
        {{x - 5, kHorizon + 3.0}, {x - 5, top + 3}, {x - 1, top}, {x + 5, top + 5}, {x + 5, kHorizon + 3.0}},
        Shade(stone, 0.8 + 0.3 * Unit(Hash(i, 3, seed))));
  }
  // Painted last, in a darker tone, so it lies in front of the columns' feet over the left 230
  // pixels.
  drawkit::FillPolygon(p,
                       {{0.0, kHorizon + 4.0},
                        {0.0, kHorizon - 8.0},
                        {60.0, kHorizon - 14.0},
                        {90.0, kHorizon - 4.0},
                        {200.0, kHorizon - 9.0},
                        {230.0, kHorizon + 4.0}},
                       Shade(stone, 0.7));
}

void FieldSea(SRgbaPicture& p, uint32_t seed)
{
  drawkit::FillRect(p, 0, kHorizon - 6, kFieldWidth, kHorizon + 1, SRgb{70, 110, 150});
  for (int i = 0; i < 40; ++i)
  {
    const int x = static_cast<int>(kFieldWidth * Unit(Hash(i, 1, seed)));
    // Gives rows 91 to 95, so the glints stay inside the strip of water filled above.
    const int y = kHorizon - 5 + static_cast<int>(5 * Unit(Hash(i, 2, seed)));
    drawkit::FillRect(p, x, y, x + 4, y + 1, SRgb{190, 215, 235});
  }
}

// The sky, what stands on the horizon, and the ground with a soft grain,
// the far ground lighter.
SRgbaPicture Background(const SField& field, uint32_t seed)
{
  SRgbaPicture picture = MakePicture(kFieldWidth, kFieldHeight);
  // The sky runs 8 rows past the horizon, four beyond the row where the ground starts, so no
  // transparent gap is left beneath what stands there.
  drawkit::Gradient(picture, 0, 0, kFieldWidth, kHorizon + 8, field.skyTop, field.skyLow);
  if (field.land == 'H' || field.horizon == EHorizon::kSea || field.horizon == EHorizon::kTown)
    scenery::Clouds(picture, kFieldWidth, kHorizon - 16, SRgb{248, 248, 250}, 0.8, 5, seed + 7);
  switch (field.horizon)
  {
  case EHorizon::kTown:
    FieldTown(picture, seed);
    break;
  case EHorizon::kRuins:
    FieldRuins(picture, seed);
    break;
  case EHorizon::kSea:
    FieldSea(picture, seed);
    break;
  case EHorizon::kLand:
    scenery::LandHorizon(picture, field.land, kHorizon, seed);
    break;
  }
  const SColourRamp& ground = ArtRamp(field.groundRamp);
  for (int y = kHorizon + 4; y < kFieldHeight; ++y)
    for (int x = 0; x < kFieldWidth; ++x)
    {
      // Close to 0 at the horizon and close to 1 at the bottom edge, which moves the ramp position
      // from about 0.62 down to 0.40. Noise and grain shift it by only a few hundredths, so the
      // fading of the distance stays visible.
      const double depth = (y - kHorizon) / static_cast<double>(kFieldHeight - kHorizon);
      const double n = PeriodicNoise(x / static_cast<double>(kFieldWidth),
                                     y / static_cast<double>(kFieldHeight), 24, seed);
      const double grain = Unit(Hash(x, y, seed)) - 0.5;
      const SRgb base = ground.At(0.62 - 0.22 * depth + 0.06 * (n - 0.5) + 0.05 * grain);
      PutPixel(picture, x, y, n > 0.8 ? Mix(base, field.accent, 0.3) : base);
    }
  // The ground's edge along the horizon, softened into what stands there.
  for (int x = 0; x < kFieldWidth; ++x)
    for (int y = kHorizon + 4; y < kHorizon + 8; ++y)
      scenery::Blend(picture, x, y, Shade(ground.At(0.45), 0.9), 0.5);
  return picture;
}

// Tufts along the bottom edge; the rest transparent.
SRgbaPicture Foreground(const SField& field, uint32_t seed)
{
  SRgbaPicture picture = MakePicture(kFieldWidth, kTuftsHeight);
  const SColourRamp& ground = ArtRamp(field.groundRamp);
  for (int x = 0; x < kFieldWidth; ++x)
  {
    // Holding the second coordinate fixed makes the noise a single outline along the edge, one
    // height for each column.
    const double n = PeriodicNoise(x / static_cast<double>(kFieldWidth), 0.5, 40, seed);
    // Every column gets at least 6 rows, which also keeps the division by height below away from
    // zero. A noise of 0.5 gives 6 + 9 = 15 rows.
    const int height = 6 + static_cast<int>((kTuftsHeight - 6) * n);
    for (int y = kTuftsHeight - height; y < kTuftsHeight; ++y)
      PutPixel(picture, x, y, ground.At(0.25 + 0.3 * (kTuftsHeight - y) / static_cast<double>(height)));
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
      // Stripes are counted from the bottom edge, 4 rows painted and 2 left clear. With two bands,
      // rows 68 to 71 and 62 to 65 qualify, but the frame already takes rows 70 and 71, so the
      // lowest stripe shows only two rows.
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
      // With side 9 the centre c is 4: pixels up to 4.3 away are drawn, those beyond 3 form the
      // dark rim, and the rest darken outwards from 1.1. The corners stay transparent.
      if (d <= c + 0.3)
        PutPixel(picture, x, y, d > c - 1 ? SRgb{16, 14, 12} : Shade(colour, 1.1 - 0.3 * d / c));
    }
  return picture;
}

// The face of a unit that is gone: a pale skull on the dark.
SRgbaPicture MissingFace()
{
  SRgbaPicture p = MakePicture(kFaceWidth, kFaceHeight);
  for (int y = 0; y < kFaceHeight; ++y)
    for (int x = 0; x < kFaceWidth; ++x)
      PutPixel(p, x, y, SRgb{34, 30, 38});
  DrawGlyph(p, EGlyph::kSkull, 6, 12, kFaceWidth - 12, SRgb{200, 196, 184});
  return p;
}
} // namespace

void PaintBattlePictures(CMasterPalette& palette, std::vector<SNamedPicture>& out)
{
  const SRgb day{96, 140, 200}, haze{176, 196, 214}, dusk{60, 40, 64}, ember{200, 96, 40};
  const SField fields[] = {
      {"CITY", day, haze, kRampRock, SRgb{120, 110, 96}, EHorizon::kTown, 'N'},
      {"RUIN", SRgb{70, 80, 96}, SRgb{140, 140, 130}, kRampDeadWood, SRgb{90, 80, 70}, EHorizon::kRuins, 'N'},
      {"WATER", day, haze, kRampWater, SRgb{200, 220, 240}, EHorizon::kSea, 'N'},
      {"BOAT", day, haze, kRampWater, SRgb{150, 110, 70}, EHorizon::kSea, 'N'},
      {"HUMAN", day, haze, kRampHumanLands, SRgb{220, 210, 120}, EHorizon::kLand, 'H'},
      {"HERETIC", dusk, ember, kRampHereticLands, SRgb{230, 120, 40}, EHorizon::kLand, 'E'},
      {"UNDEAD", SRgb{22, 18, 40}, SRgb{90, 80, 116}, kRampUndeadLands, SRgb{170, 170, 190}, EHorizon::kLand,
       'U'},
      {"DWARF", SRgb{140, 160, 186}, SRgb{206, 214, 224}, kRampDwarfLands, SRgb{160, 150, 140},
       EHorizon::kLand, 'D'},
      {"NEUTRAL", day, haze, kRampNeutralLands, SRgb{120, 150, 70}, EHorizon::kLand, 'N'},
  };
  // Each field uses two seeds, one for its background and one for its tufts: CITY gets 900 and
  // 901, NEUTRAL 916 and 917. Inserting or moving a row in the table changes the seeds, and so the
  // look, of the rows after it.
  uint32_t seed = 900;
  for (const SField& field : fields)
  {
    out.push_back({field.name, IndexWithPalette(Background(field, seed), palette)});
    // The foreground is found by the field's name with a 2 added, so a field name must not clash
    // with another one formed this way.
    out.push_back({std::string(field.name) + "2", IndexWithPalette(Foreground(field, seed + 1), palette)});
    seed += 2;
  }
  const SRgb boost{236, 200, 40}, paralysis{120, 200, 240}, stone{150, 150, 150}, retreat{220, 80, 60};
  // The level is also the number of stripes, so the three marks differ in shape as well as in
  // name.
  for (int level = 1; level <= 3; ++level)
    out.push_back(
        {"BOOST" + std::to_string(level), IndexWithPalette(SlotMark(boost, kSlotWidth, level), palette)});
  out.push_back({"PARALYZE", IndexWithPalette(SlotMark(paralysis, kSlotWidth, 3), palette)});
  out.push_back({"PETRIFY", IndexWithPalette(SlotMark(stone, kSlotWidth, 3), palette)});
  for (const char* side : {"A", "D"})
  {
    out.push_back(
        {std::string("RETRTS") + side, IndexWithPalette(SlotMark(retreat, kSlotWidth, 2), palette)});
    // Two slot widths and 4 more make 124 pixels, one frame round both slots instead of two side
    // by side.
    out.push_back(
        {std::string("RETRTL") + side, IndexWithPalette(SlotMark(retreat, 2 * kSlotWidth + 4, 2), palette)});
  }
  out.push_back({"SPBOOST", IndexWithPalette(Badge(SRgb{80, 200, 90}, 9), palette)});
  out.push_back({"SPLOWER", IndexWithPalette(Badge(SRgb{200, 60, 160}, 9), palette)});
  out.push_back({"PTBOOST", IndexWithPalette(Badge(SRgb{230, 160, 40}, 9), palette)});
  out.push_back({"RUPGRAD", IndexWithPalette(Badge(SRgb{240, 240, 250}, 11), palette)});
  out.push_back({picturenames::kMissingFace, IndexWithPalette(MissingFace(), palette)});
}
