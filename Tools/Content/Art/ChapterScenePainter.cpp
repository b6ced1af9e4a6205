/*
 * Paints one frame of a chapter clip into a picture the caller has already sized.
 * PaintChapterScene picks a camera, packs it with the scene, the moment and the two clocks into a
 * frame, and hands that to painters that work from back to front: sky, land, goal, then figures,
 * prize and banners. They paint over one another with no depth test, so the order of calls decides
 * what hides what. World places become pixels through the frame's view. Uneven details come from
 * hashes of the scene's seed, not from a running random generator, so a house or a tree keeps its
 * place from frame to frame while progress and phase move the rest.
 */
#include "Content/Art/ChapterScenePainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/ReliefKit.h"
#include "Content/Art/SceneryKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Named rather than anonymous: the tools are built in unity batches, where
// another painter's helpers of the same names share the unit.
namespace chapterscene
{
namespace ink = clipink;
using drawkit::SPolygon;

constexpr double kPi = ink::kPi;
// Where the land meets the sky, and where the goal and its defenders stand,
// in heights of the whole view.
constexpr double kHorizon = 0.56;
// World y grows downwards, so 0.70 lies below the horizon at 0.56, and the guards' 0.88 is nearer
// to the viewer still.
constexpr double kGoalFoot = 0.70;
constexpr double kGuardFoot = 0.88;
// How tall a man stands in the imported figures, in their pixels.
constexpr double kClipManHeight = 56;

// The place seen through a camera: world units are heights of the wide
// view; a close view enlarges the world around the goal.
struct SView
{
  // The picture's size in pixels. The fields are filled in this order by brace initialisation in
  // PaintChapterScene, so a reordering here must be matched there.
  int width = 0;
  int height = 0;
  // At zoom 1 one world unit is the picture's whole height; at 1.3 only 1/1.3 = 0.77 of a unit
  // fits from top to bottom.
  double zoom = 1;
  // The world point that lands in the middle of the picture.
  double cx = 0;
  double cy = 0;
  // Scales by the height, not the width, so that shapes keep their proportions at any aspect. With
  // a 160 x 100 picture, zoom 1.3 and cx 0.8, world x 0.9 gives 80 + 0.1 * 1.3 * 100 = 93.
  double X(double x) const { return width / 2.0 + (x - cx) * zoom * height; }
  double Y(double y) const { return height / 2.0 + (y - cy) * zoom * height; }
  // For lengths: the same scale as X and Y but without the shift to the camera's centre. Passing a
  // position here, or a length to X or Y, gives a wrong place.
  double S(double size) const { return size * zoom * height; }
};

// What the painters share for one frame. It is handed on by const reference and none of them
// changes it.
struct SFrame
{
  // Held by reference, so the caller's scene must outlive the frame; the frame itself lives only
  // as long as one PaintChapterScene call.
  const SChapterScene& scene;
  EChapterMoment moment;
  // How far the clip has run, 0 at its start and 1 at its end: it drives what happens once, such
  // as the fade-in, the rising sun or a falling banner.
  double progress;
  // The place in the repeating motion, counted in turns: 0 and 1 give the same sine, so flames,
  // cloth and glints come round to where they began.
  double phase;
  SView view;
  double goalX;
  // Gives each kind of detail its own stream of hashes. With seed 2 and salt 4 it is 266; as the
  // salts used here stay below 131, two scenarios with different seeds do not share a value.
  int Seed(int salt) const { return scene.seed * 131 + salt; }
};

// --- sky and land ------------------------------------------------------------

// The sky's colours at the horizon and overhead: the briefing's hour under
// the foe's colour, the victory's morning, the defeat's fire.
SRgb HorizonColour(const SFrame& at)
{
  // Keeps the index inside the four-entry tables for any hour: 5 reads entry 1.
  const int hour = at.scene.hour & 3;
  if (at.moment == EChapterMoment::kWon)
  {
    static const SRgb morning[4] = {{236, 196, 120}, {250, 226, 170}, {200, 220, 236}, {240, 170, 150}};
    return ink::Mix(morning[hour], RaceColour(at.scene.race), 0.15);
  }
  if (at.moment == EChapterMoment::kLost)
  {
    static const SRgb fire[4] = {{200, 60, 20}, {220, 120, 30}, {160, 40, 90}, {120, 110, 100}};
    return ink::Mix(fire[hour], RaceColour(at.scene.foeRace), 0.3);
  }
  static const SRgb hours[4] = {{206, 140, 70}, {70, 110, 120}, {150, 150, 140}, {200, 60, 40}};
  return ink::Mix(hours[hour], RaceColour(at.scene.foeRace), 0.3);
}

// Uses the same hour index as HorizonColour, so entry n of each table here belongs to entry n of
// the table for the same moment there; change them in pairs.
SRgb ZenithColour(const SFrame& at)
{
  const int hour = at.scene.hour & 3;
  if (at.moment == EChapterMoment::kWon)
  {
    static const SRgb morning[4] = {{60, 90, 150}, {90, 140, 200}, {40, 70, 120}, {110, 90, 150}};
    return ink::Mix(morning[hour], RaceColour(at.scene.race), 0.2);
  }
  if (at.moment == EChapterMoment::kLost)
  {
    static const SRgb smoke[4] = {{30, 10, 12}, {60, 40, 20}, {40, 10, 40}, {20, 24, 30}};
    // The defeat's zenith is the one sky colour that takes no race tint.
    return smoke[hour];
  }
  static const SRgb hours[4] = {{12, 14, 34}, {4, 8, 20}, {60, 66, 70}, {50, 10, 12}};
  // The foe's colour is darkened before it is mixed in, so that a bright race colour does not lift
  // the night overhead.
  return ink::Mix(hours[hour], ink::Scaled(RaceColour(at.scene.foeRace), 0.4), 0.35);
}

// Fills the picture down to the horizon, then adds what the moment calls for. The defeat gets the
// bare gradient here, because PaintLost lays its smoke over the finished scene.
void PaintSky(SRgbaPicture& p, const SFrame& at)
{
  // In a picture 200 high the briefing's horizon falls on row 102, and the victory's at hour 0 on
  // row 74, since the close camera looks lower.
  const int horizon = static_cast<int>(at.view.Y(kHorizon));
  // Two rows past the horizon are filled as well, and at least one row in total, so that rounding
  // leaves no seam and the gradient no empty height.
  scenery::GrainedGradient(p, 0, 0, p.width, std::max(1, horizon + 2), ZenithColour(at), HorizonColour(at),
                           0.04, std::max(1, p.height / 50), static_cast<uint32_t>(at.Seed(1)));
  if (at.moment == EChapterMoment::kWon)
  {
    // The sun climbs behind the goal.
    const double rise = at.view.Y(kHorizon) - at.view.S(0.05 + 0.1 * at.progress);
    // The centre climbs from 0.05 to 0.15 above the horizon as progress goes from 0 to 1. The land
    // and the goal are painted later and cover what falls below or behind them.
    ink::Glow(p, at.view.X(at.goalX), rise, at.view.S(0.16), {255, 244, 200}, {240, 190, 110}, 1.4,
              at.Seed(2));
  }
  else if (at.moment == EChapterMoment::kBriefing)
  {
    // Half the horizon's height keeps the stars in the upper sky, clear of the bright band above
    // the land.
    scenery::Stars(p, p.width, horizon / 2, p.width / 12, static_cast<uint32_t>(at.Seed(3)));
    // The clouds drift once across the loop.
    for (int c = 0; c < 4; ++c)
    {
      // The remainder brings a cloud that leaves on the right back in on the left: 0.9 + 0.8 *
      // 0.25 = 1.1 becomes 0.1 of the width.
      const double x = std::fmod(ink::ClipHash(c, 5, at.Seed(4)) + at.phase * 0.25, 1.0) * p.width;
      // Between 25 and 65 hundredths of the way down to the horizon.
      const double y = horizon * (0.25 + 0.4 * ink::ClipHash(c, 6, at.Seed(4)));
      for (int puff = 0; puff < 3; ++puff)
        ink::FillEllipse(p, x + puff * at.view.S(0.04), y + (puff % 2) * at.view.S(0.01), at.view.S(0.06),
                         at.view.S(0.018), ink::Mix(ZenithColour(at), HorizonColour(at), 0.35 + 0.1 * puff));
    }
  }
}

// The land's own colour before any light is applied; callers scale it by Lit.
SRgb LandColour(const SFrame& at)
{
  switch (at.scene.ground)
  {
  case EChapterGround::kMountain:
    return {92, 86, 80};
  case EChapterGround::kForest:
    return {34, 62, 36};
  case EChapterGround::kWater:
    return {62, 96, 56};
  case EChapterGround::kOpen:
    // Under foe race 2 open land is greyer than under the others.
    return at.scene.foeRace == 2 ? SRgb{96, 84, 76} : SRgb{120, 116, 64};
  case EChapterGround::kMixed:
    // Mixed ground leaves the switch and takes the colour at the end, as would a value outside the
    // enum.
    break;
  }
  return {70, 92, 52};
}

// The moment's brightness, multiplied into the colours of land, buildings and figures. Flames,
// banner cloth and the prize do not use it, so they keep their full colour against a darkened
// scene.
double Lit(const SFrame& at)
{
  return at.moment == EChapterMoment::kWon ? 1.0 : at.moment == EChapterMoment::kLost ? 0.65 : 0.75;
}

// Draws a rolling skyline column by column and fills each column down to the picture's bottom
// edge. It therefore wipes out what was painted below the line, and must come before anything that
// stands in front of it.
void PaintHillLine(SRgbaPicture& p, const SFrame& at, double base, double rise, int salt, const SRgb& colour)
{
  for (int x = 0; x < p.width; ++x)
  {
    // The inverse of SView::X: it turns the pixel column back into a world x, so the hills belong
    // to the place and move and grow with the camera.
    const double u = (x - at.view.X(0)) / at.view.S(1.0);
    // The weights 0.5, 0.3 and 0.2 add up to 1, so the wave stays within -1 and 1. The salt and
    // the seed shift the three sines against each other, which gives each line its own shape.
    const double wave = 0.5 * std::sin(u * 5.0 + salt) + 0.3 * std::sin(u * 11.0 + at.Seed(salt) % 7) +
                        0.2 * std::sin(u * 23.0 + salt * 2);
    // The bracket maps the wave to 0 .. 1, so the crest lies between base - rise and base: for
    // base 0.58 and rise 0.07, between 0.51 and 0.58.
    const int top = static_cast<int>(at.view.Y(base - rise * (0.5 + 0.5 * wave)));
    ink::FillRect(p, x, std::max(0, top), x + 1, p.height, colour);
  }
}

void PaintMountains(SRgbaPicture& p, const SFrame& at)
{
  // The foot reaches down to the land, leaving no gap under the haze.
  const int foot = static_cast<int>(at.view.Y(kHorizon + 0.02)) + 2;
  // Never under six pixels, however small the picture: at height 20 and zoom 1.3 the scaled step
  // would be only 3.
  const int step = std::max(6, static_cast<int>(at.view.S(0.14)));
  const SPolygon ridge = scenery::Ridge(p.width, foot, step, static_cast<int>(at.view.S(0.1)),
                                        static_cast<int>(at.view.S(0.26)), static_cast<uint32_t>(at.Seed(7)));
  relief::SPeakLook look{ink::Scaled({120, 120, 140}, Lit(at)), HorizonColour(at), 0.35};
  look.snow = at.view.S(0.07);
  look.snowLit = ink::Scaled({230, 232, 240}, Lit(at));
  look.snowShade = ink::Scaled({150, 160, 190}, Lit(at));
  // The same seed as the ridge's own, so the peaks and their outline vary together.
  relief::Peaks(p, ridge, look, static_cast<uint32_t>(at.Seed(7)));
}

// A fir of three tiers of boughs, each lit on its left and in shade on its
// right, on a short trunk.
void PaintConifer(SRgbaPicture& p, double x, double foot, double tall, const SRgb& colour)
{
  ink::FillRect(p, static_cast<int>(x - tall * 0.04), static_cast<int>(foot - tall * 0.12),
                static_cast<int>(x + tall * 0.04 + 1), static_cast<int>(foot), {40, 28, 20});
  // From the top down, so that each lower tier covers the foot of the one above. The first runs
  // from the full height down to 0.42 of it, the last from 0.52 down to 0.14, and the half width
  // grows from 0.16 to 0.28.
  for (int tier = 0; tier < 3; ++tier)
  {
    const double top = foot - tall * (1.0 - tier * 0.24), base = foot - tall * (0.42 - tier * 0.14);
    const double half = tall * (0.16 + tier * 0.06);
    relief::FillShaded(p, {{x, top}, {x + half, base}, {x - half, base}},
                       [&](int px, int py)
                       {
                         // Compares the pixel's middle with the trunk's line, which splits the
                         // tier into a lit and a shaded half.
                         const double light = px + 0.5 < x ? 1.2 : 0.75;
                         // The lowest 4 hundredths of the tree's height in each tier are darker,
                         // which sets the tiers apart from one another.
                         const double droop = py > base - tall * 0.04 ? 0.85 : 1.0;
                         return ink::Scaled(colour, light * droop);
                       });
  }
}

// Spreads the trees evenly but not regularly over world x from -0.1 to 1.7. `foot` and `tall` are
// in world units and the colour comes already lit.
void PaintTreeLine(SRgbaPicture& p, const SFrame& at, double foot, double tall, int count, const SRgb& colour)
{
  for (int t = 0; t < count; ++t)
  {
    // Each tree has a slot of its own and the hash moves it only inside that slot, so no large
    // gaps open. With 9 trees a slot is 0.2 wide: tree 3 with hash 0.5 stands at 3.5 * 0.2 - 0.1 =
    // 0.6.
    const double x = at.view.X((t + ink::ClipHash(t, 9, at.Seed(8))) / count * 1.8 - 0.1);
    // From 0.7 to 1.3 times the asked height.
    const double h = at.view.S(tall * (0.7 + 0.6 * ink::ClipHash(t, 10, at.Seed(8))));
    PaintConifer(p, x, at.view.Y(foot) + ink::ClipHash(t, 11, at.Seed(8)) * at.view.S(0.02), h, colour);
  }
}

void PaintRiver(SRgbaPicture& p, const SFrame& at)
{
  // A little brighter than the land around it, so that the water still shows at the defeat.
  const SRgb water = ink::Scaled({60, 100, 150}, Lit(at) + 0.1);
  for (int x = 0; x < p.width; ++x)
  {
    const double u = (x - at.view.X(0)) / at.view.S(1.0);
    // The middle swings between 0.77 and 0.81 and the band is 0.06 wide, so the river runs below
    // the goal's foot at 0.70 and above the front guards' at 0.88.
    const double middle = 0.79 + 0.02 * std::sin(u * 4.0 + at.scene.seed);
    const int top = static_cast<int>(at.view.Y(middle - 0.03)),
              bottom = static_cast<int>(at.view.Y(middle + 0.03));
    ink::FillRect(p, x, top, x + 1, bottom, water);
    // Glints ride the current around the loop.
    const double glint = std::sin(u * 40.0 - at.phase * 2 * kPi);
    // Only the crest of the wave, about an eighth of its length, lights up. One whole phase moves
    // the pattern by exactly one wavelength, so the loop closes without a jump.
    if (glint > 0.92)
      ink::FillRect(p, x, (top + bottom) / 2, x + 1, (top + bottom) / 2 + 1, {200, 220, 240});
  }
}

void PaintFields(SRgbaPicture& p, const SFrame& at)
{
  const SRgb a = LandColour(at), b = ink::Mix(LandColour(at), {200, 170, 90}, 0.3);
  for (int row = 0; row < 6; ++row)
  {
    // Squared steps make the strips widen towards the viewer: row 0 covers 0.59 to 0.602, row 5
    // covers 0.89 to 1.022, which is below the bottom edge of both cameras. One row's end is the
    // next one's start, so no gap shows between them.
    const double y0 = kHorizon + 0.03 + row * row * 0.012,
                 y1 = kHorizon + 0.03 + (row + 1) * (row + 1) * 0.012;
    ink::FillRect(p, 0, static_cast<int>(at.view.Y(y0)), p.width, static_cast<int>(at.view.Y(y1)),
                  ink::Scaled(row % 2 ? a : b, Lit(at)));
  }
}

// Works from the horizon towards the viewer. Mountains, far hills and the far trees come first,
// because the land's gradient must then cover their feet.
void PaintLand(SRgbaPicture& p, const SFrame& at)
{
  const SRgb land = ink::Scaled(LandColour(at), Lit(at));
  const EChapterGround ground = at.scene.ground;
  if (ground == EChapterGround::kMountain)
    PaintMountains(p, at);
  if (ground == EChapterGround::kMixed || ground == EChapterGround::kWater)
    PaintHillLine(p, at, kHorizon + 0.02, 0.07, 3, ink::Mix(land, HorizonColour(at), 0.35));
  // A forest gets a dense row of 26 trees, mixed ground a loose one of 9 over the same width.
  if (ground == EChapterGround::kForest || ground == EChapterGround::kMixed)
    PaintTreeLine(p, at, kHorizon + 0.03, 0.14, ground == EChapterGround::kForest ? 26 : 9,
                  ink::Scaled({24, 48, 30}, Lit(at)));
  // The land fades into the haze towards the horizon, its grain coarser
  // near the viewer.
  scenery::GrainedGradient(p, 0, static_cast<int>(at.view.Y(kHorizon + 0.02)), p.width, p.height,
                           ink::Mix(land, HorizonColour(at), 0.3), ink::Scaled(land, 0.88), 0.1,
                           std::max(1, p.height / 70), static_cast<uint32_t>(at.Seed(6)));
  // This line fills everything beneath it, so fields, river, boulders and near trees have to
  // follow it.
  PaintHillLine(p, at, kHorizon + 0.06, 0.03, 5, ink::Mix(land, {0, 0, 0}, 0.15));
  if (ground == EChapterGround::kOpen)
    PaintFields(p, at);
  if (ground == EChapterGround::kWater)
    PaintRiver(p, at);
  // The boulders' x depends on the scenario, but their depth is hashed with a fixed seed, so
  // boulder r lies equally far down in each scenario.
  if (ground == EChapterGround::kMountain)
    for (int r = 0; r < 7; ++r)
      ink::FillEllipse(p, at.view.X(ink::ClipHash(r, 12, at.Seed(12)) * 1.7),
                       at.view.Y(0.8 + 0.15 * ink::ClipHash(r, 13, 5)), at.view.S(0.03), at.view.S(0.015),
                       ink::Scaled({110, 104, 100}, Lit(at)));
  // The near trees, about twice as tall and much darker. The goal and the guards are painted after
  // the land and so stand in front of them.
  if (ground == EChapterGround::kForest)
    PaintTreeLine(p, at, 0.97, 0.3, 6, ink::Scaled({18, 36, 22}, Lit(at)));
}

// --- the goal ------------------------------------------------------------------

SRgb FlameColour(double t)
{
  // From deep red at 0 to pale yellow at 1.
  return ink::Mix({200, 40, 10}, {255, 220, 90}, t);
}

// Flames licking up from (x, y), flickering with the phase.
void PaintFire(SRgbaPicture& p, const SFrame& at, double x, double y, double size, int salt)
{
  // x, y and size are pixels here, unlike the world units that the house and banner painters take,
  // so callers convert with the view first.
  for (int f = 0; f < 5; ++f)
  {
    // Three whole flickers in one phase, so the loop joins up; the hash starts each flame at a
    // different point, or all five would rise and sink together.
    const double flicker = 0.5 + 0.5 * std::sin(2 * kPi * (at.phase * 3 + ink::ClipHash(f, salt, 21)));
    const double fx = x + (f - 2) * size * 0.22;
    // A flame is 0.6 to 1.1 times the size, and the middle one a further 1.3 times, which gives
    // the fire its peak.
    const double tall = size * (0.6 + 0.5 * flicker) * (f == 2 ? 1.3 : 1.0);
    // Centre and half height are both half of `tall`, so the flame's foot stays on y while its tip
    // moves. The bright core drawn next is smaller and lies inside it.
    ink::FillEllipse(p, fx, y - tall * 0.5, size * 0.16, tall * 0.5, FlameColour(0.2 + 0.3 * flicker));
    ink::FillEllipse(p, fx, y - tall * 0.35, size * 0.08, tall * 0.3, FlameColour(0.9));
  }
}

// A house seen from the front and a little from its right: the long wall
// facing the light under the near slope of its roof, the gable end in
// shade, timber framing its plaster, a lit window and a door, its shadow on
// the ground.
void PaintHouse(SRgbaPicture& p, const SFrame& at, double x, double foot, double size, int salt, bool burning)
{
  const SView& v = at.view;
  // The width varies from 0.8 to 1.2 times the size. The wall's height of 0.55 and the roof's 0.45
  // add up to 1, so the ridge stands exactly `size` above the foot.
  const double w = size * (0.8 + 0.4 * ink::ClipHash(salt, 1, at.Seed(14))), h = size * 0.55;
  const SRgb wall =
      ink::Scaled(ink::Mix({170, 140, 100}, {120, 110, 100}, ink::ClipHash(salt, 2, 3)), Lit(at));
  const SRgb roof = ink::Scaled(ink::Mix({120, 50, 30}, {90, 80, 60}, ink::ClipHash(salt, 3, 4)), Lit(at));
  const SRgb timber = ink::Scaled({58, 40, 28}, Lit(at));
  // From here on the corners are pixels: l, r, top and bottom bound the front wall, and the side
  // wall runs from r to the right by `depth` and upwards by `rise`.
  const double l = v.X(x - w / 2), r = v.X(x + w / 2), top = v.Y(foot - h), bottom = v.Y(foot);
  const double depth = v.S(size * 0.28), rise = v.S(size * 0.1), ridge = v.Y(foot - h - size * 0.45);
  const double eave = v.S(size * 0.06);
  // A dark glow serves as the shadow. It comes first so that the walls cover its upper half.
  relief::Glow(p, (l + r + depth) / 2, bottom, (r - l + depth) * 0.65, v.S(size * 0.08), {10, 8, 6}, 0.6);
  // The gable end in shade.
  const SPolygon side{{r, bottom}, {r + depth, bottom - rise}, {r + depth, top - rise}, {r, top}};
  // The grain is hashed from the pixel's position, and the camera stands still during a clip, so
  // the plaster does not shimmer from frame to frame.
  relief::FillShaded(
      p, side, [&](int px, int py) { return ink::Scaled(wall, 0.62 + 0.05 * ink::ClipHash(px, py, salt)); });
  const SPolygon gable{{r, top}, {r + depth / 2, ridge}, {r + depth, top - rise}};
  relief::FillShaded(
      p, gable, [&](int px, int py) { return ink::Scaled(wall, 0.55 + 0.05 * ink::ClipHash(px, py, salt)); });
  // The front: plaster in its light, timber at the corners and across.
  relief::FillShaded(p, drawkit::Rect(l, top, r, bottom),
                     [&](int px, int py)
                     {
                       // 0 at the left corner and 1 at the right, so the light falls from 1.06 to
                       // 0.94 along the wall before the grain is added.
                       const double across = (px - l) / std::max(1.0, r - l);
                       return ink::Scaled(wall,
                                          1.06 - 0.12 * across + 0.08 * ink::ClipHash(px, py, salt + 1));
                     });
  // At least one pixel, or the timbers would vanish in a small picture.
  const double beam = std::max(1.0, v.S(0.004));
  for (const double bx : {l, r - beam, (l + r) / 2})
    ink::FillRect(p, static_cast<int>(bx), static_cast<int>(top), static_cast<int>(bx + beam),
                  static_cast<int>(bottom), timber);
  ink::FillRect(p, static_cast<int>(l), static_cast<int>((top + bottom) / 2), static_cast<int>(r),
                static_cast<int>((top + bottom) / 2 + beam), timber);
  // The near slope of the roof, rows of tiles along it, its eaves casting
  // a shadow on the wall.
  relief::ShadowBelow(p, static_cast<int>(l), static_cast<int>(r), static_cast<int>(top),
                      static_cast<int>(eave) + 2, 0.5);
  // The upper edge is pushed right by half the depth, so that it ends at the gable's tip, and the
  // lower edge reaches past the wall as eaves.
  const SPolygon slope{{l - eave, top + eave * 0.5},
                       {r + eave * 0.4, top + eave * 0.5},
                       {r + depth / 2, ridge},
                       {l + depth / 2 - eave, ridge}};
  // At least two pixels, so that a tile row can have both a face and a dark foot.
  const double row = std::max(2.0, v.S(size * 0.07));
  relief::FillShaded(p, slope,
                     [&](int px, int py)
                     {
                       // 0 at the eaves and 1 at the ridge, which makes the roof lighter towards
                       // its top.
                       const double up = (top - py) / std::max(1.0, top - ridge);
                       // Counted down from the ridge: the last 1.2 pixels of each row are darkened
                       // as its lower edge.
                       const bool rowFoot = std::fmod(py - ridge, row) > row - 1.2;
                       return ink::Scaled(roof, (0.95 + 0.2 * up) * (rowFoot ? 0.72 : 1.0) *
                                                    (0.95 + 0.1 * ink::ClipHash(px, py, salt + 2)));
                     });
  ink::Stroke(p, l + depth / 2 - eave, ridge, r + depth / 2, ridge, std::max(1.0, v.S(0.004)),
              ink::Scaled(roof, 0.55));
  // In the victory's daylight the window stays at a dull 0.3. Otherwise it swings between 0.2 and
  // 1.0, and the salt shifts the swing so that neighbouring houses do not blink together.
  const double light =
      at.moment == EChapterMoment::kWon ? 0.3 : 0.6 + 0.4 * std::sin(2 * kPi * (at.phase + salt * 0.3));
  const SRgb lamp = ink::Mix({60, 30, 10}, {255, 200, 90}, light);
  const double wl = v.X(x - w * 0.36), wt = v.Y(foot - h * 0.42);
  ink::FillRect(p, static_cast<int>(wl), static_cast<int>(wt), static_cast<int>(wl + v.S(w * 0.18)) + 1,
                static_cast<int>(wt + v.S(h * 0.22)) + 1, lamp);
  // Only a bright window spills light on the wall; the victory's 0.3 never reaches this.
  if (light > 0.5)
    relief::Glow(p, wl + v.S(w * 0.09), wt + v.S(h * 0.1), v.S(w * 0.3), v.S(w * 0.25), lamp, 0.3 * light);
  ink::FillRect(p, static_cast<int>(v.X(x + w * 0.12)), static_cast<int>(v.Y(foot - h * 0.62)),
                static_cast<int>(v.X(x + w * 0.3)) + 1, static_cast<int>(bottom), ink::Scaled(timber, 0.7));
  // Last, so that the flames cover the roof. They start 0.3 of the size above the wall, part of
  // the way up the slope.
  if (burning)
    PaintFire(p, at, v.X(x), v.Y(foot - h - size * 0.3), v.S(size * 0.6), salt);
}

// A house with a water wheel at its right side. At the defeat the mill burns whatever the houses
// beside it do.
void PaintMill(SRgbaPicture& p, const SFrame& at, double x, double foot, double size)
{
  const SView& v = at.view;
  PaintHouse(p, at, x, foot, size, 7, at.moment == EChapterMoment::kLost);
  // The wheel turns with the loop.
  const double cx = v.X(x + size * 0.55), cy = v.Y(foot - size * 0.25), r = v.S(size * 0.3);
  ink::FillEllipse(p, cx, cy, r, r, ink::Scaled({90, 60, 36}, Lit(at)));
  // A smaller, darker disc over the first leaves a ring: the wheel's rim.
  ink::FillEllipse(p, cx, cy, r * 0.7, r * 0.7, ink::Scaled({60, 40, 24}, Lit(at)));
  // Four strokes through the hub make eight spokes, an eighth of a turn apart. One phase turns the
  // wheel by a quarter, which is two spoke gaps, so the loop ends on the picture it began with.
  for (int s = 0; s < 4; ++s)
  {
    const double a = at.phase * kPi / 2 + s * kPi / 4;
    ink::Stroke(p, cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r,
                std::max(1.0, r * 0.15), ink::Scaled({130, 96, 60}, Lit(at)));
  }
}

void PaintVillage(SRgbaPicture& p, const SFrame& at)
{
  const bool burning = at.moment == EChapterMoment::kLost;
  // Three houses or four, by the scenario's number.
  const int houses = 3 + at.scene.seed % 2;
  for (int i = 0; i < houses; ++i)
  {
    // Centres the row on the goal: three houses stand at -0.11, 0 and 0.11, each moved by up to
    // 0.015 either way.
    const double x =
        at.goalX + (i - (houses - 1) / 2.0) * 0.11 + (ink::ClipHash(i, 15, at.Seed(15)) - 0.5) * 0.03;
    // Every second house stands 0.02 further back; the seed decides whether the even or the odd
    // ones do.
    const double foot = kGoalFoot - 0.02 * ((i + at.scene.seed) % 2);
    // Only the even houses burn, so that whole ones remain between the fires.
    PaintHouse(p, at, x, foot, 0.09, i, burning && i % 2 == 0);
  }
  // The mill's place depends on the number of houses, which keeps it to the right of the row: 0.21
  // from the goal for three.
  if (at.scene.ground == EChapterGround::kWater)
    PaintMill(p, at, at.goalX + houses * 0.07, kGoalFoot + 0.02, 0.08);
  // The palisade in front.
  for (int stake = 0; stake < 18; ++stake)
  {
    // The stakes are 0.012 wide and 0.028 apart, so the houses show through the gaps; the fence
    // reaches from -0.24 to about 0.25 and is nearly centred on the goal.
    const double x = at.goalX - 0.24 + stake * 0.028;
    const SView& v = at.view;
    const double tip = kGoalFoot - 0.035 - 0.008 * ink::ClipHash(stake, 17, at.Seed(15));
    relief::FillRound(p,
                      {{v.X(x), v.Y(kGoalFoot + 0.01)},
                       {v.X(x), v.Y(tip + 0.006)},
                       {v.X(x + 0.006), v.Y(tip)},
                       {v.X(x + 0.012), v.Y(tip + 0.006)},
                       {v.X(x + 0.012), v.Y(kGoalFoot + 0.01)}},
                      ink::Scaled({96, 70, 44}, Lit(at)), v.X(x + 0.006), v.S(0.006), 0.2,
                      static_cast<uint32_t>(stake));
  }
}

void PaintRuin(SRgbaPicture& p, const SFrame& at)
{
  const SView& v = at.view;
  const SRgb stone = ink::Scaled(ink::Mix({130, 126, 118}, RaceColour(at.scene.foeRace), 0.08), Lit(at));
  // Broken columns of uneven height around a dark doorway under an arch.
  for (int c = 0; c < 5; ++c)
  {
    const double x = at.goalX + (c - 2) * 0.07;
    // 0.08 to 0.2 tall by the hash. The two columns beside the doorway get 0.05 more, so that they
    // can carry the arch.
    const double tall = 0.08 + 0.12 * ink::ClipHash(c, 16, at.Seed(16)) + (c == 1 || c == 3 ? 0.05 : 0.0);
    relief::FillRound(p, drawkit::Rect(v.X(x - 0.014), v.Y(kGoalFoot - tall), v.X(x + 0.014), v.Y(kGoalFoot)),
                      stone, v.X(x), v.S(0.014), 0.12, static_cast<uint32_t>(at.Seed(16) + c));
    // A broken top: the capital's slab, its edge chipped.
    relief::FillRound(p,
                      {{v.X(x - 0.02), v.Y(kGoalFoot - tall + 0.012)},
                       {v.X(x - 0.02), v.Y(kGoalFoot - tall)},
                       {v.X(x + 0.006), v.Y(kGoalFoot - tall)},
                       {v.X(x + 0.02), v.Y(kGoalFoot - tall + 0.006)},
                       {v.X(x + 0.02), v.Y(kGoalFoot - tall + 0.012)}},
                      ink::Scaled(stone, 1.1), v.X(x), v.S(0.02), 0.1,
                      static_cast<uint32_t>(at.Seed(18) + c));
    // A short shadow at the column's foot, on the side away from the light.
    relief::ShadowRight(p, static_cast<int>(v.X(x + 0.014)), std::max(2, static_cast<int>(v.S(0.012))),
                        static_cast<int>(v.Y(kGoalFoot - 0.01)), static_cast<int>(v.Y(kGoalFoot + 0.004)),
                        0.4);
  }
  // The arch is a whole ellipse; the doorway painted next cuts away its lower part. Together they
  // also cover most of the middle column, which stands on the same line.
  relief::FillRound(p, drawkit::Ellipse(v.X(at.goalX), v.Y(kGoalFoot - 0.13), v.S(0.08), v.S(0.05)), stone,
                    v.X(at.goalX), v.S(0.08), 0.15, static_cast<uint32_t>(at.Seed(19)));
  ink::FillEllipse(p, v.X(at.goalX), v.Y(kGoalFoot - 0.05), v.S(0.045), v.S(0.06), {14, 10, 12});
  const double glow = 0.5 + 0.5 * std::sin(2 * kPi * at.phase);
  // The light inside the doorway swells and fades once in a loop, and has to follow the dark
  // ellipse or it would be hidden by it.
  ink::Glow(p, v.X(at.goalX), v.Y(kGoalFoot - 0.04), v.S(0.04),
            ink::Mix({80, 60, 120}, {190, 160, 255}, glow), {30, 20, 40}, 0.9, at.Seed(17));
  // Fallen blocks.
  for (int b = 0; b < 4; ++b)
    ink::FillRect(p, static_cast<int>(v.X(at.goalX - 0.2 + b * 0.12)),
                  static_cast<int>(v.Y(kGoalFoot - 0.015)), static_cast<int>(v.X(at.goalX - 0.17 + b * 0.12)),
                  static_cast<int>(v.Y(kGoalFoot + 0.005)), ink::Scaled(stone, 0.8));
}

// A banner of a race on a pole from (x, foot) up `tall`, its cloth blowing
// with the phase; `tilt` lays it over (0 upright, 1 on the ground).
void PaintBanner(SRgbaPicture& p, const SFrame& at, double x, double foot, double tall, int race, double tilt)
{
  const SView& v = at.view;
  // Upwards is -90 degrees, as y grows downwards. A full tilt adds 81, which leaves the pole at -9
  // degrees: almost flat, pointing right.
  const double angle = -kPi / 2 + tilt * kPi * 0.45;
  const double tx = v.X(x) + std::cos(angle) * v.S(tall), ty = v.Y(foot) + std::sin(angle) * v.S(tall);
  ink::Stroke(p, v.X(x), v.Y(foot), tx, ty, std::max(1.0, v.S(0.006)), {70, 50, 30});
  const double wave = std::sin(2 * kPi * at.phase) * v.S(0.008);
  const double cloth = v.S(tall * 0.45);
  // The direction across the pole. For an upright pole it is (1, 0), so the cloth flies to the
  // right, and it turns with the pole when the banner falls.
  const double nx = -std::sin(angle), ny = std::cos(angle);
  // The cloth starts at the pole's tip, reaches `cloth` across and 0.6 of that back down the pole.
  // Only the outer corner level with the tip takes the wave, so the edge on the pole stays fixed.
  const SPolygon flag{
      {tx, ty},
      {tx + nx * cloth, ty + ny * cloth + wave},
      {tx + nx * cloth + std::cos(angle) * -cloth * 0.6, ty + ny * cloth - std::sin(angle) * cloth * 0.6},
      {tx - std::cos(angle) * cloth * 0.6, ty - std::sin(angle) * cloth * 0.6}};
  drawkit::FillPolygon(p, flag, RaceColour(race));
  // The emblem sits in the middle of the cloth: half its length across and half its 0.6 depth
  // down.
  ink::FillEllipse(p, tx + nx * cloth * 0.5 - std::cos(angle) * cloth * 0.3,
                   ty + ny * cloth * 0.5 - std::sin(angle) * cloth * 0.3, cloth * 0.14, cloth * 0.14,
                   {236, 220, 170});
}

void PaintCamp(SRgbaPicture& p, const SFrame& at)
{
  const SView& v = at.view;
  const SRgb cloth = ink::Scaled(ink::Mix(RaceColour(at.scene.foeRace), {120, 100, 80}, 0.4), Lit(at));
  for (int t = 0; t < 3; ++t)
  {
    // The middle tent is the larger one, 0.12 against 0.09.
    const double x = at.goalX + (t - 1) * 0.13, size = t == 1 ? 0.12 : 0.09;
    const SPolygon tent{{v.X(x - size * 0.7), v.Y(kGoalFoot)},
                        {v.X(x), v.Y(kGoalFoot - size)},
                        {v.X(x + size * 0.7), v.Y(kGoalFoot)}};
    const double ridge = v.X(x);
    relief::FillShaded(p, tent,
                       [&](int px, int py)
                       {
                         const double fold = 0.04 * std::sin(px * 0.9) + 0.04 * ink::ClipHash(px, py, t);
                         // Lit left of the ridge and in shade right of it. The last term makes
                         // each further tent a little darker, so that the three stay apart where
                         // they meet.
                         return ink::Scaled(cloth, (px < ridge ? 1.08 : 0.7) + fold - 0.1 * t);
                       });
    const SPolygon door{{v.X(x - size * 0.15), v.Y(kGoalFoot)},
                        {v.X(x), v.Y(kGoalFoot - size * 0.5)},
                        {v.X(x + size * 0.15), v.Y(kGoalFoot)}};
    drawkit::FillPolygon(p, door, {20, 14, 10});
  }
  PaintFire(p, at, v.X(at.goalX + 0.2), v.Y(kGoalFoot + 0.02), v.S(0.05), 3);
  // The pole starts 0.1 above the ground, close to the top of the middle tent, and so seems to
  // rise from behind its peak.
  PaintBanner(p, at, at.goalX + 0.02, kGoalFoot - 0.1, 0.1, at.scene.foeRace, 0);
}

void PaintCapital(SRgbaPicture& p, const SFrame& at)
{
  const SView& v = at.view;
  const SRgb stone = ink::Scaled(ink::Mix({110, 106, 112}, RaceColour(at.scene.foeRace), 0.25), Lit(at));
  const SRgb roof = ink::Scaled(RaceColour(at.scene.foeRace), 0.8 * Lit(at));
  // At least two pixels high, so that stones and joints can still be told apart.
  const int course = std::max(2, static_cast<int>(v.S(0.012)));
  relief::Masonry(p, static_cast<int>(v.X(at.goalX - 0.26)), static_cast<int>(v.Y(kGoalFoot - 0.1)),
                  static_cast<int>(v.X(at.goalX + 0.26)), static_cast<int>(v.Y(kGoalFoot)), stone, course,
                  course * 2 + 1, static_cast<uint32_t>(at.Seed(20)));
  // Merlons 0.02 wide with gaps of the same width, standing on the wall's upper edge at 0.1.
  for (int c = 0; c < 13; ++c)
    ink::FillRect(p, static_cast<int>(v.X(at.goalX - 0.26 + c * 0.04)),
                  static_cast<int>(v.Y(kGoalFoot - 0.12)), static_cast<int>(v.X(at.goalX - 0.24 + c * 0.04)),
                  static_cast<int>(v.Y(kGoalFoot - 0.1)), stone);
  // The towers follow the wall and cover it. The middle one is the keep, 0.3 tall against 0.22.
  for (int t = 0; t < 3; ++t)
  {
    const double x = at.goalX + (t - 1) * 0.22, tall = t == 1 ? 0.3 : 0.22;
    relief::FillRound(p, drawkit::Rect(v.X(x - 0.04), v.Y(kGoalFoot - tall), v.X(x + 0.04), v.Y(kGoalFoot)),
                      ink::Scaled(stone, 1.1), v.X(x), v.S(0.04), 0.1,
                      static_cast<uint32_t>(at.Seed(21) + t));
    relief::ShadowBelow(p, static_cast<int>(v.X(x - 0.04)), static_cast<int>(v.X(x + 0.04)),
                        static_cast<int>(v.Y(kGoalFoot - tall)), std::max(2, static_cast<int>(v.S(0.015))),
                        0.45);
    const SPolygon spire{{v.X(x - 0.055), v.Y(kGoalFoot - tall)},
                         {v.X(x), v.Y(kGoalFoot - tall - 0.09)},
                         {v.X(x + 0.055), v.Y(kGoalFoot - tall)}};
    relief::FillRound(p, spire, roof, v.X(x), v.S(0.055), 0.08, static_cast<uint32_t>(at.Seed(22) + t));
  }
  // After the keep, because the gate opens at its foot and would otherwise be painted over.
  ink::FillEllipse(p, v.X(at.goalX), v.Y(kGoalFoot - 0.02), v.S(0.04), v.S(0.06), {20, 14, 14});
  // The pole stands on the tip of the middle spire: 0.3 of tower and 0.09 of roof make 0.39. A
  // change to either height must be repeated here.
  PaintBanner(p, at, at.goalX, kGoalFoot - 0.39, 0.1, at.scene.foeRace, 0);
}

// The skirmishes' field: a cairn with two swords planted in it, the four
// races' banners round it, the nearer two lower and larger; at the defeat
// they fall one after another.
void PaintField(SRgbaPicture& p, const SFrame& at)
{
  const SView& v = at.view;
  const SRgb stone = ink::Scaled({150, 144, 132}, Lit(at));
  for (int s = 0; s < 7; ++s)
  {
    // Heaps the stones by number: the remainder gives three levels 0.018 apart, and the middle
    // stone is lifted by 0.04 to crown the heap.
    const double x = at.goalX + (s - 3) * 0.022, y = kGoalFoot - (s % 3) * 0.018 - (s == 3 ? 0.04 : 0.0);
    relief::FillRound(p, drawkit::Ellipse(v.X(x), v.Y(y), v.S(0.03), v.S(0.022)), stone, v.X(x), v.S(0.03),
                      0.1, static_cast<uint32_t>(at.Seed(40) + s));
  }
  // The swords lean opposite ways and cross. Each is stuck in the cairn at its lower end, and its
  // cross-guard sits 0.8 of the way up.
  for (const double lean : {-1.0, 1.0})
  {
    const double x0 = v.X(at.goalX + lean * 0.01), y0 = v.Y(kGoalFoot - 0.05);
    const double x1 = v.X(at.goalX - lean * 0.05), y1 = v.Y(kGoalFoot - 0.2);
    ink::Stroke(p, x0, y0, x1, y1, std::max(1.0, v.S(0.007)), ink::Scaled({214, 214, 224}, Lit(at)));
    const double gx = x0 + (x1 - x0) * 0.8, gy = y0 + (y1 - y0) * 0.8;
    ink::Stroke(p, gx - v.S(0.018), gy, gx + v.S(0.018), gy, std::max(1.0, v.S(0.006)), {170, 130, 50});
  }
  static const struct
  {
    // Offset from the goal, followed by foot and height in world units. The index is the race, and
    // the two far places come first so that the near banners are painted over them.
    double x;
    double foot;
    double tall;
  } kPlaces[4] = {{-0.17, kGoalFoot - 0.03, 0.17},
                  {0.17, kGoalFoot - 0.03, 0.17},
                  {-0.3, kGoalFoot + 0.08, 0.22},
                  {0.3, kGoalFoot + 0.08, 0.22}};
  for (int race = 0; race < 4; ++race)
  {
    // Each banner takes a quarter of the clip to fall and starts 0.175 after the one before. Race
    // 0 falls from 0 to 0.25, race 3 from 0.525 to 0.775; the clamp holds them upright before and
    // down afterwards.
    const double fall =
        at.moment == EChapterMoment::kLost ? std::clamp(at.progress * 4 - race * 0.7, 0.0, 1.0) : 0.0;
    PaintBanner(p, at, at.goalX + kPlaces[race].x, kPlaces[race].foot, kPlaces[race].tall, race, fall);
  }
}

void PaintGoal(SRgbaPicture& p, const SFrame& at)
{
  switch (at.scene.goal)
  {
  case EChapterGoal::kField:
    PaintField(p, at);
    break;
  case EChapterGoal::kVillage:
    PaintVillage(p, at);
    break;
  case EChapterGoal::kRuin:
    PaintRuin(p, at);
    break;
  case EChapterGoal::kBand:
    PaintCamp(p, at);
    break;
  case EChapterGoal::kCapital:
    PaintCapital(p, at);
    break;
  }
  // The village is left out because its houses have fires of their own; any other goal burns at
  // one place left of its middle.
  if (at.moment == EChapterMoment::kLost && at.scene.goal != EChapterGoal::kVillage)
    PaintFire(p, at, at.view.X(at.goalX - 0.1), at.view.Y(kGoalFoot), at.view.S(0.12), 9);
}

// --- the figures ---------------------------------------------------------------

SRgb SkinOf(const SChapterFigure& figure)
{
  // The kind decides first: an orc is green in whatever race's service it stands. The race only
  // colours the kinds that fall through to the default.
  switch (figure.kind)
  {
  case EChapterFigure::kOrc:
  case EChapterFigure::kBrute:
  case EChapterFigure::kChief:
    return {96, 120, 64};
  case EChapterFigure::kGoblin:
    return {150, 150, 70};
  case EChapterFigure::kWolf:
    return {110, 106, 100};
  default:
    break;
  }
  return figure.race == 3 ? SRgb{190, 192, 176} : figure.race == 2 ? SRgb{176, 110, 90} : SRgb{200, 160, 120};
}

SRgb GearOf(const SChapterFigure& figure)
{
  // Neutrals wear plain cloth or leather without a race tint; the others get steel mixed with
  // their race's colour.
  if (figure.race >= 4)
    return figure.kind == EChapterFigure::kBandit ? SRgb{90, 70, 50} : SRgb{70, 60, 50};
  return ink::Mix({150, 150, 160}, RaceColour(figure.race), 0.45);
}

// The wolf faces left, its head and ear on that side and its tail on the right. The fur comes
// already lit, and h is in pixels.
void PaintWolf(SRgbaPicture& p, double x, double foot, double h, const SRgb& fur)
{
  ink::FillEllipse(p, x, foot - h * 0.45, h * 0.45, h * 0.2, fur);
  ink::FillEllipse(p, x - h * 0.45, foot - h * 0.6, h * 0.16, h * 0.13, fur);
  const SPolygon ear{
      {x - h * 0.5, foot - h * 0.7}, {x - h * 0.45, foot - h * 0.85}, {x - h * 0.38, foot - h * 0.7}};
  drawkit::FillPolygon(p, ear, fur);
  for (int leg = 0; leg < 4; ++leg)
    ink::FillRect(p, static_cast<int>(x - h * 0.35 + leg * h * 0.22), static_cast<int>(foot - h * 0.3),
                  static_cast<int>(x - h * 0.3 + leg * h * 0.22) + 1, static_cast<int>(foot),
                  ink::Scaled(fur, 0.8));
  ink::Stroke(p, x + h * 0.4, foot - h * 0.5, x + h * 0.65, foot - h * 0.65, std::max(1.0, h * 0.08), fur);
}

// What a figure holds in its right hand (to the viewer's right).
void PaintWeapon(SRgbaPicture& p, const SChapterFigure& figure, double x, double foot, double h)
{
  const SRgb steel{200, 204, 214}, wood{110, 74, 40};
  // The height of the hand, from which bows, clubs and swords are measured; the mage's staff
  // starts at the ground instead.
  const double hand = foot - h * 0.45;
  switch (figure.kind)
  {
  case EChapterFigure::kArcher:
  case EChapterFigure::kGoblin:
    // The bow is an arc of eight dots, 15 degrees apart.
    for (int s = 0; s < 8; ++s)
    {
      const double a = -kPi / 3 + s * kPi / 3 / 4;
      ink::FillRect(p, static_cast<int>(x + h * 0.3 + std::cos(a) * h * 0.25),
                    static_cast<int>(hand + std::sin(a) * h * 0.3),
                    static_cast<int>(x + h * 0.3 + std::cos(a) * h * 0.25) + 1,
                    static_cast<int>(hand + std::sin(a) * h * 0.3) + 1, wood);
    }
    break;
  case EChapterFigure::kMage:
    ink::Stroke(p, x + h * 0.25, foot, x + h * 0.25, foot - h * 1.05, std::max(1.0, h * 0.04), wood);
    ink::FillEllipse(p, x + h * 0.25, foot - h * 1.08, h * 0.07, h * 0.07,
                     ink::Mix(RaceColour(figure.race), {255, 255, 255}, 0.5));
    break;
  case EChapterFigure::kOrc:
  case EChapterFigure::kBrute:
  case EChapterFigure::kChief:
    ink::Stroke(p, x + h * 0.3, hand + h * 0.1, x + h * 0.38, hand - h * 0.45, std::max(1.0, h * 0.05), wood);
    ink::FillEllipse(p, x + h * 0.42, hand - h * 0.4, h * 0.1, h * 0.12, steel);
    break;
  // A sword for the other kinds that get here. A wolf does not, since PaintFigure returns before
  // it asks for a weapon.
  default:
    ink::Stroke(p, x + h * 0.28, hand, x + h * 0.3, hand - h * 0.55, std::max(1.0, h * 0.04), steel);
    ink::FillRect(p, static_cast<int>(x + h * 0.2), static_cast<int>(hand - h * 0.02),
                  static_cast<int>(x + h * 0.38), static_cast<int>(hand + h * 0.03) + 1, {200, 160, 60});
  }
}

// The unit's own figure standing on the foot line, `h` tall for a man (a
// large unit's picture is larger by its own measure), in the hour's light
// with a dark rim that keeps it apart from the land behind.
void PaintImportedFigure(SRgbaPicture& p, const SRgbaPicture& figure, double x, double foot, double h,
                         double lit)
{
  // Measured by a man's height in the art, not by the picture's own, so a larger beast stays
  // larger. With h 28 the scale is 0.5, and a picture 80 high is shown 40 high.
  const double scale = h / kClipManHeight;
  // At least one pixel each way, so that ScalePicture is not asked for an empty picture.
  const int width = std::max(1, static_cast<int>(std::lround(figure.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(figure.height * scale)));
  const SRgbaPicture shown = ScalePicture(figure, width, height);
  const int left = static_cast<int>(std::lround(x - width / 2.0));
  // The picture's last row ends on the foot line, so art with empty rows at its bottom would
  // float.
  const int top = static_cast<int>(std::lround(foot)) - height;
  const SRgb rim = ink::Scaled({24, 18, 14}, lit);
  // One pixel beyond the picture on each side, because the rim of a figure that touches its edge
  // lies outside it.
  for (int y = -1; y <= height; ++y)
  {
    for (int x0 = -1; x0 <= width; ++x0)
    {
      // Positions outside the picture count as fully clear. This guards the read, since both the
      // loops and the neighbour test step over the edge.
      const auto alphaAt = [&](int px, int py)
      { return px < 0 || py < 0 || px >= width || py >= height ? 0 : PixelAt(shown, px, py)[3]; };
      const int alpha = alphaAt(x0, y);
      // From half opacity upwards a pixel belongs to the figure and is blended by its alpha.
      // Fainter ones are not drawn themselves; they become rim when one of their four neighbours
      // belongs to the figure.
      if (alpha >= 128)
      {
        const uint8_t* c = PixelAt(shown, x0, y);
        ink::Blend(p, left + x0, top + y,
                   {static_cast<int>(c[0] * lit), static_cast<int>(c[1] * lit), static_cast<int>(c[2] * lit)},
                   alpha / 255.0);
      }
      else if (std::max({alphaAt(x0 - 1, y), alphaAt(x0 + 1, y), alphaAt(x0, y - 1), alphaAt(x0, y + 1)}) >=
               128)
      {
        ink::Blend(p, left + x0, top + y, rim, 0.7);
      }
    }
  }
}

void PaintFigure(SRgbaPicture& p, const SFrame& at, const SChapterFigure& figure, double x, double foot,
                 double h)
{
  const double lit = Lit(at);
  // Each stands on the ground in a shadow of its own.
  relief::Glow(p, x + h * 0.08, foot - h * 0.02, h * 0.42, h * 0.09, {8, 6, 6}, 0.55);
  // The picture is only borrowed, so its owner must keep it alive while the scene is painted. A
  // null pointer or a picture without width falls back to the figure drawn by its kind.
  if (figure.picture != nullptr && figure.picture->width > 0)
  {
    PaintImportedFigure(p, *figure.picture, x, foot, h, lit);
    return;
  }
  if (figure.kind == EChapterFigure::kWolf)
  {
    PaintWolf(p, x, foot, h * 0.7, ink::Scaled(SkinOf(figure), lit));
    return;
  }
  // These three are drawn at 1.45 times the height and 1.3 times as broad.
  const bool big = figure.kind == EChapterFigure::kBrute || figure.kind == EChapterFigure::kGuardian ||
                   figure.kind == EChapterFigure::kChief;
  const double size = h * (big ? 1.45 : figure.kind == EChapterFigure::kGoblin ? 0.7 : 1.0);
  const double wide = figure.kind == EChapterFigure::kOrc || big ? 1.3 : 1.0;
  const SRgb gear = ink::Scaled(GearOf(figure), lit), skin = ink::Scaled(SkinOf(figure), lit);
  // Legs, body, head; a robe for mages, a cloak for leaders and chiefs.
  ink::FillRect(p, static_cast<int>(x - size * 0.12 * wide), static_cast<int>(foot - size * 0.35),
                static_cast<int>(x - size * 0.03), static_cast<int>(foot), ink::Scaled(gear, 0.7));
  ink::FillRect(p, static_cast<int>(x + size * 0.03), static_cast<int>(foot - size * 0.35),
                static_cast<int>(x + size * 0.12 * wide) + 1, static_cast<int>(foot), ink::Scaled(gear, 0.7));
  // Before the body, so that the cloak hangs behind it.
  if (figure.kind == EChapterFigure::kLeader || figure.kind == EChapterFigure::kChief)
    ink::FillEllipse(p, x - size * 0.05, foot - size * 0.45, size * 0.24 * wide, size * 0.38,
                     ink::Scaled(RaceColour(figure.race), 0.6 * lit));
  if (figure.kind == EChapterFigure::kMage)
    drawkit::FillPolygon(
        p, SPolygon{{x - size * 0.24, foot}, {x, foot - size * 0.75}, {x + size * 0.24, foot}}, gear);
  ink::FillEllipse(p, x, foot - size * 0.55, size * 0.17 * wide, size * 0.24, gear);
  ink::FillEllipse(p, x, foot - size * 0.86, size * 0.1 * wide, size * 0.11, skin);
  // A helmet in the gear's colour for the four races; neutrals and mages stay bareheaded.
  if (figure.race < 4 && figure.kind != EChapterFigure::kMage)
    ink::FillEllipse(p, x, foot - size * 0.92, size * 0.11 * wide, size * 0.06, ink::Scaled(gear, 1.2));
  // The shield is on the viewer's left, opposite the weapon, with a light boss in its middle.
  if (figure.kind == EChapterFigure::kFighter || figure.kind == EChapterFigure::kGuardian)
  {
    ink::FillEllipse(p, x - size * 0.17, foot - size * 0.52, size * 0.11, size * 0.15,
                     ink::Scaled(RaceColour(figure.race), lit));
    ink::FillEllipse(p, x - size * 0.17, foot - size * 0.52, size * 0.04, size * 0.05, {220, 200, 140});
  }
  // Takes the figure's own size rather than h, so that a brute's club grows with it.
  PaintWeapon(p, figure, x, foot, size);
}

void PaintGuards(SRgbaPicture& p, const SFrame& at, double foot, double spread)
{
  const std::vector<SChapterFigure>& guards = at.scene.guards;
  const int count = static_cast<int>(guards.size());
  for (int i = 0; i < count; ++i)
  {
    // The front rank stands lower and larger than the back rank.
    const int rank = i % 2;
    // Centres the rank on the goal: four guards at a spread of 0.075 stand at -0.1125, -0.0375,
    // 0.0375 and 0.1125. With no guards the loop does not run.
    const double x = at.goalX + (i - (count - 1) / 2.0) * spread;
    const double y = foot - rank * 0.035;
    PaintFigure(p, at, guards[i], at.view.X(x), at.view.Y(y), at.view.S(0.12 - rank * 0.015));
  }
}

// --- the prize -----------------------------------------------------------------

void PaintPrize(SRgbaPicture& p, const SFrame& at, double x, double y, double size)
{
  const SView& v = at.view;
  const double s = v.S(size), cx = v.X(x), cy = v.Y(y);
  // Between 0.2 and 1, which makes the glow's strength 0.46 to 1.1: it dims but never goes out.
  const double pulse = 0.6 + 0.4 * std::sin(2 * kPi * at.phase);
  ink::Glow(p, cx, cy, s * 1.3, {255, 236, 160}, {180, 130, 60}, 0.8 * pulse + 0.3, at.Seed(30));
  const SRgb gold{230, 180, 60}, steel{190, 196, 210}, gem{90, 200, 230};
  switch (at.scene.prize)
  {
  case EChapterPrize::kArmour:
    drawkit::FillPolygon(p,
                         SPolygon{{cx - s * 0.5, cy - s * 0.4},
                                  {cx + s * 0.5, cy - s * 0.4},
                                  {cx + s * 0.35, cy + s * 0.5},
                                  {cx - s * 0.35, cy + s * 0.5}},
                         steel);
    ink::FillRect(p, static_cast<int>(cx - s * 0.08), static_cast<int>(cy - s * 0.4),
                  static_cast<int>(cx + s * 0.08) + 1, static_cast<int>(cy + s * 0.5), gold);
    break;
  case EChapterPrize::kWeapon:
    ink::Stroke(p, cx - s * 0.4, cy + s * 0.5, cx + s * 0.2, cy - s * 0.4, std::max(1.0, s * 0.1),
                {120, 80, 40});
    drawkit::FillPolygon(
        p, SPolygon{{cx + s * 0.1, cy - s * 0.55}, {cx + s * 0.55, cy - s * 0.3}, {cx + s * 0.25, cy}},
        steel);
    break;
  case EChapterPrize::kBanner:
    ink::Stroke(p, cx - s * 0.3, cy + s * 0.6, cx - s * 0.3, cy - s * 0.6, std::max(1.0, s * 0.08),
                {120, 80, 40});
    drawkit::FillPolygon(p,
                         SPolygon{{cx - s * 0.3, cy - s * 0.6},
                                  {cx + s * 0.5, cy - s * 0.45},
                                  {cx + s * 0.3, cy},
                                  {cx - s * 0.3, cy - s * 0.1}},
                         RaceColour(at.scene.race));
    break;
  case EChapterPrize::kValuable:
    drawkit::FillPolygon(p,
                         SPolygon{{cx - s * 0.5, cy + s * 0.3},
                                  {cx - s * 0.5, cy - s * 0.3},
                                  {cx - s * 0.25, cy},
                                  {cx, cy - s * 0.45},
                                  {cx + s * 0.25, cy},
                                  {cx + s * 0.5, cy - s * 0.3},
                                  {cx + s * 0.5, cy + s * 0.3}},
                         gold);
    ink::FillEllipse(p, cx, cy + s * 0.1, s * 0.1, s * 0.1, {200, 40, 50});
    break;
  // Only the glow is left in this case, which is why the callers test for kNone before they call.
  case EChapterPrize::kNone:
    break;
  // Jewels and magic share one picture, a bright oval stone with a highlight.
  default:
    ink::FillEllipse(p, cx, cy, s * 0.35, s * 0.45, gem);
    ink::FillEllipse(p, cx - s * 0.1, cy - s * 0.15, s * 0.1, s * 0.12, {230, 250, 255});
  }
}

// --- the moments ---------------------------------------------------------------

void PaintBriefing(SRgbaPicture& p, const SFrame& at)
{
  // The goal comes first so that the prize can hover over it and the guards can stand before it.
  PaintGoal(p, at);
  if (at.scene.prize != EChapterPrize::kNone)
    PaintPrize(p, at, at.goalX, kGoalFoot - 0.32, 0.05);
  PaintGuards(p, at, kGuardFoot, 0.075);
  // The lord's banner at the edge of the view, where its march begins (on
  // the skirmishes' field every lord's banner stands already).
  if (at.scene.goal != EChapterGoal::kField)
    PaintBanner(p, at, at.goalX + (at.goalX > 0.8 ? -0.5 : 0.5), 0.98, 0.2, at.scene.race, 0);
  // The whole picture rises from black over the first frames.
  const double light = std::clamp(at.progress * 6, 0.0, 1.0);
  // Has to stay the last step, since it darkens whatever is already in the picture. Full light is
  // reached after a sixth of the clip; at a twelfth it is half.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      PutPixel(p, x, y, ink::Scaled(ink::GetPixel(p, x, y), light));
}

void PaintSparks(SRgbaPicture& p, const SFrame& at)
{
  for (int i = 0; i < 14; ++i)
  {
    // The height above the bottom edge as a share of the picture. A spark that leaves at the top
    // starts again below: 0.5 + 0.5 * 1.2 = 1.1 becomes 0.1. Sparks use the picture's size, not
    // the camera, so the zoom does not change them.
    const double y = std::fmod(ink::ClipHash(i, 31, at.Seed(31)) + at.progress * 1.2, 1.0);
    ink::FillEllipse(p, ink::ClipHash(i, 32, at.Seed(31)) * p.width, p.height * (1 - y), 0.9, 0.9,
                     {255, 226, 130});
  }
}

void PaintWon(SRgbaPicture& p, const SFrame& at)
{
  PaintGoal(p, at);
  if (at.scene.goal == EChapterGoal::kField)
  {
    // The winner's crown rising over the cairn, whoever won.
    const double y = kGoalFoot - 0.2 - 0.1 * at.progress;
    ink::Glow(p, at.view.X(at.goalX), at.view.Y(y), at.view.S(0.08), {255, 240, 190}, {240, 190, 90}, 1.2,
              at.Seed(41));
    // Half the crown's width in pixels; its points and base are all measured from it.
    const double w = at.view.S(0.05), x = at.view.X(at.goalX), top = at.view.Y(y) - w * 0.5;
    drawkit::FillPolygon(p,
                         {{x - w, top + w},
                          {x - w, top},
                          {x - w * 0.5, top + w * 0.5},
                          {x, top - w * 0.2},
                          {x + w * 0.5, top + w * 0.5},
                          {x + w, top},
                          {x + w, top + w}},
                         {236, 196, 64});
    PaintSparks(p, at);
    // Leaves before the lord's banner and the prize, because a skirmish scene has no lord of its
    // own to honour.
    return;
  }
  // The pole grows from 0.08 to 0.25 over the clip, so the banner seems to be raised over the
  // taken goal.
  PaintBanner(p, at, at.goalX + 0.03, kGoalFoot - 0.02, 0.08 + 0.17 * at.progress, at.scene.race, 0);
  if (at.scene.prize != EChapterPrize::kNone)
    PaintPrize(p, at, at.goalX - 0.1, kGoalFoot + 0.1, 0.07);
  PaintSparks(p, at);
}

// The lord's banner sinks before the goal while the foes stand their ground. The smoke comes last
// and covers the upper two thirds of the picture, so it dims the buildings and figures that reach
// up there as well as the sky.
void PaintLost(SRgbaPicture& p, const SFrame& at)
{
  PaintGoal(p, at);
  if (at.scene.goal != EChapterGoal::kField)
  {
    // Already leaning at the start, with a tilt of 0.6, and down at 1 when the clip ends.
    PaintBanner(p, at, at.goalX - 0.12, kGoalFoot + 0.16, 0.18, at.scene.race, 0.6 + 0.4 * at.progress);
    PaintGuards(p, at, kGoalFoot + 0.13, 0.07);
  }
  // Smoke darkens the sky as the clip runs.
  for (int y = 0; y < p.height * 2 / 3; ++y)
    for (int x = 0; x < p.width; ++x)
      ink::Blend(p, x, y, {30, 24, 24}, 0.35 * at.progress * ink::ClipHash(x / 6, y / 4, at.Seed(33)));
}
}

// The scene for a clip that belongs to no chapter. Guards and prize keep their defaults, none of
// either, so the cairn and the banners have the field to themselves.
SChapterScene SkirmishScene()
{
  SChapterScene scene;
  // 4 is the neutrals' number: neither side is one of the four lords, and the sky takes its tint
  // from that colour.
  scene.race = 4;
  scene.foeRace = 4;
  scene.ground = EChapterGround::kMixed;
  scene.goal = EChapterGoal::kField;
  // Seed 1 gives a remainder of 1 and so no shift: the goal stands at 0.8 exactly.
  scene.seed = 1;
  scene.hour = 0;
  return scene;
}

// Draws one frame; a clip is made by calling it again with other values of progress and phase. The
// picture must have its size before the call, because the camera is built from it. The ends zoom
// in by 1.6 to 2.2 and shift sideways by up to 0.075, both by the hour, so that chapters with the
// same goal are framed differently.
void PaintChapterScene(SRgbaPicture& picture, const SChapterScene& scene, EChapterMoment moment,
                       double progress, double phase)
{
  // Only the briefing's framing uses it: in a picture wider than 1.2 times its height the goal is
  // centred, and in a narrower one the camera looks 0.1 to its right. The lower bound avoids a
  // division by zero.
  const double aspect = static_cast<double>(picture.width) / std::max(1, picture.height);
  // The goal stands right or left of the middle, as the scenario's number
  // puts it.
  const double goalX = 0.8 + (scene.seed % 3 - 1) * 0.18;
  // The briefing sees the whole place, the ends close on the goal.
  const chapterscene::SView view =
      moment == EChapterMoment::kBriefing
          ? chapterscene::SView{picture.width, picture.height, 1.3, goalX + (aspect > 1.2 ? 0.0 : 0.1), 0.55}
          : chapterscene::SView{picture.width, picture.height, 1.6 + 0.2 * (scene.hour & 3),
                                goalX + ((scene.hour & 3) - 1.5) * 0.05, chapterscene::kGoalFoot - 0.06};
  // The view depends on the scene, the moment and the picture's size but not on the clocks, so the
  // camera does not move within a clip.
  const chapterscene::SFrame at{scene, moment, progress, phase, view, goalX};
  chapterscene::PaintSky(picture, at);
  // After the sky, whose gradient and glow reach a little below the horizon and are covered by the
  // land here.
  chapterscene::PaintLand(picture, at);
  if (moment == EChapterMoment::kBriefing)
    chapterscene::PaintBriefing(picture, at);
  else if (moment == EChapterMoment::kWon)
    chapterscene::PaintWon(picture, at);
  else
    chapterscene::PaintLost(picture, at);
}
