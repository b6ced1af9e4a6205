#include "Content/Art/CapitalBackdrop.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/ReliefKit.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using drawkit::SPolygon;
using relief::RoundLight;
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::Shade;
using tileshapes::Unit;

// Where the parts of every race's view stand, for a view of the given size.
struct SBackdropFrame
{
  int width = 0;
  int height = 0;
  int horizon = 0;  // the foot of the far land
  int wallTop = 0;  // the walk behind the merlons
  int wallFoot = 0; // the wall's foot: the ground begins
  int peak = 0;     // the tip of the tallest towers
};

SBackdropFrame BackdropFrameOf(int width, int height)
{
  SBackdropFrame frame;
  frame.width = width;
  frame.height = height;
  frame.horizon = height / 4;
  frame.wallTop = frame.horizon + 4;
  frame.wallFoot = frame.horizon + 35;
  frame.peak = frame.wallTop - 58;
  return frame;
}

// The x of the towers: the banners' three at a tenth, the half and nine
// tenths, the two lesser ones between.
int BackdropTowerX(const SBackdropFrame& frame, int index)
{
  return frame.width / 10 + index * frame.width / 5;
}

// Stone courses: every block of its own tone, lit along its top, the face
// darkening towards its foot.
void BackdropMasonry(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& stone, int course,
                     int block, uint32_t seed)
{
  relief::Masonry(p, x0, y0, x1, y1, stone, course, block, seed);
}

enum class EMerlons
{
  kSquare,
  kSpiked,
  kBroken
};

// A merlon from `left` to `right` on the walk at `foot`, its face lit, its
// right side turned from the light and its top catching it.
void BackdropMerlon(SRgbaPicture& p, const SPolygon& shape, double left, double right, double foot,
                    const SRgb& stone)
{
  relief::FillShaded(p, shape,
                     [&](int x, int y)
                     {
                       const double across = (x + 0.5 - left) / std::max(1.0, right - left);
                       const double light = across > 0.78 ? 0.68 : 1.08 - 0.1 * across;
                       const double top = y < foot - 1 && Unit(Hash(x, y, 11)) < 0.5 ? 0.02 : 0.0;
                       return Shade(stone, light + top + 0.06 * (Unit(Hash(x, y, 13)) - 0.5));
                     });
}

// The wall across the view, from its walk to its foot, with its merlons: a
// shadow under the walk's lip and along the foot, cast onto the ground.
void BackdropWall(SRgbaPicture& p, const SBackdropFrame& frame, const SRgb& stone, EMerlons merlons,
                  uint32_t seed)
{
  BackdropMasonry(p, 0, frame.wallTop, frame.width, frame.wallFoot, stone, 6, 14, seed);
  drawkit::FillRect(p, 0, frame.wallTop, frame.width, frame.wallTop + 2, Shade(stone, 1.2));
  relief::ShadowBelow(p, 0, frame.width, frame.wallTop + 2, 5, 0.35);
  relief::ShadowBelow(p, 0, frame.width, frame.wallFoot - 4, 4, 0.3);
  relief::ShadowBelow(p, 0, frame.width, frame.wallFoot, 9, 0.4);
  for (int x = 0, i = 0; x < frame.width; x += 16, ++i)
  {
    const double left = x + 2, right = x + 11, foot = frame.wallTop + 0.5;
    if (merlons == EMerlons::kSquare)
      BackdropMerlon(p, drawkit::Rect(left, foot - 7, right, foot), left, right, foot, Shade(stone, 1.05));
    else if (merlons == EMerlons::kSpiked)
      BackdropMerlon(p, {{left, foot}, {(left + right) / 2, foot - 12}, {right, foot}}, left,
                     (left + right) / 2 + 2.6, foot, Shade(stone, 1.25));
    else if (Unit(Hash(i, 3, seed)) > 0.25)
    {
      // Weathered: each merlon worn to its own height, a corner gone.
      const double height = 3 + 5 * Unit(Hash(i, 5, seed));
      BackdropMerlon(p,
                     {{left, foot},
                      {left, foot - height},
                      {right - 3, foot - height},
                      {right, foot - height + 3},
                      {right, foot}},
                     left, right, foot, Shade(stone, 1.05));
    }
  }
}

enum class ERoof
{
  kCone,    // a round tower under a cone
  kPyramid, // a square bastion under a low gilded cap
  kNeedle,  // a thin spire ending in a point
  kGothic   // a tower under a steep pointed roof with a spike
};

bool RoundTower(ERoof kind)
{
  return kind == ERoof::kCone || kind == ERoof::kNeedle;
}

// The light on a tower's stone at `t` across it (-1 its left edge, 1 its
// right): round towers turn from the light, square ones show a lit face and
// a side in shade.
double TowerLight(ERoof kind, double t)
{
  if (RoundTower(kind))
    return RoundLight(t);
  return t < 0.5 ? 1.06 - 0.08 * t : 0.7;
}

// The tower's stone from `top` to `foot`, laid in courses whose joints
// follow the round of the tower, every block of its own tone.
void TowerBody(SRgbaPicture& p, int cx, int half, int top, int foot, const SRgb& stone, ERoof kind,
               uint32_t seed)
{
  // Which block of its course a column is in: a round tower's blocks
  // narrow towards its edges, a square one's are even.
  const auto blockAt = [&](int x, int row)
  {
    const double t = std::clamp((x + 0.5 - cx) / half, -1.0, 1.0);
    const double around = RoundTower(kind) ? std::asin(t) / 0.52 : t * 3;
    return static_cast<int>(std::floor(around + 8 + (row % 2) * 0.5));
  };
  for (int x = cx - half; x < cx + half; ++x)
  {
    const double t = (x + 0.5 - cx) / half;
    for (int y = top; y < foot; ++y)
    {
      const int row = (y - top) / 7;
      const int block = blockAt(x, row);
      double light = TowerLight(kind, t) * (0.93 + 0.14 * Unit(Hash(block, row, seed)));
      light *= 1.0 + 0.08 * (Unit(Hash(x, y, 91)) - 0.5);
      if ((y - top) % 7 == 6 || blockAt(x + 1, row) != block)
        light *= 0.72;
      else if ((y - top) % 7 == 0)
        light *= 1.08;
      PutPixel(p, x, y, Shade(stone, light));
    }
  }
}

// The tower's roof from its tip down to `bodyTop`, `l` to `r` at the eaves.
void TowerRoof(SRgbaPicture& p, int cx, int tip, int bodyTop, double l, double r, const SRgb& roof,
               ERoof kind)
{
  const double apex = kind == ERoof::kGothic ? tip + 6.0 : tip + 0.0;
  const SPolygon shape = {{l, bodyTop + 0.5}, {cx + 0.0, apex}, {r, bodyTop + 0.5}};
  const double span = std::max(1.0, bodyTop + 0.5 - apex);
  relief::FillShaded(p, shape,
                     [&](int x, int y)
                     {
                       const double down = std::clamp((y + 0.5 - apex) / span, 0.02, 1.0);
                       const double t = (x + 0.5 - cx) / ((r - l) / 2 * down);
                       // Round roofs turn from the light, pointed ones
                       // show two faces; rows of tiles or slates follow
                       // the eaves, each row's foot in shade.
                       const double light = RoundTower(kind) ? RoundLight(t) : t < 0.08 ? 1.08 : 0.68;
                       const double curve = RoundTower(kind) ? 1.5 * (1 - t * t) : 0;
                       const bool rowFoot = static_cast<int>(y + curve) % 3 == 2;
                       const double eave = down > 0.9 ? 0.85 : 1.0;
                       return Shade(roof, light * (rowFoot ? 0.84 : 1.0) * eave);
                     });
  if (kind == ERoof::kGothic)
    drawkit::FillRect(p, cx - 1, tip, cx + 1, tip + 8, Shade(roof, 0.6));
  else if (kind == ERoof::kPyramid)
    drawkit::FillPolygon(p, {{cx - 1.0, apex + 1}, {cx + 0.0, apex - 3}, {cx + 1.0, apex + 1}},
                         Shade(roof, 1.3));
}

// A window, or an arrow slit, in a frame of lighter stone; a lit one
// glows on the stone round it.
void TowerWindow(SRgbaPicture& p, int cx, int wy, const SRgb& stone, ERoof kind, const SRgb& window)
{
  drawkit::FillRect(p, cx - 3, wy - 1, cx + 3, wy + 8, Shade(stone, 1.15));
  drawkit::FillRect(p, cx - 2, wy, cx + 2, wy + 7, window);
  drawkit::FillRect(p, cx - 2, wy, cx + 2, wy + 1, Shade(window, 0.6));
  if (kind == ERoof::kGothic)
    drawkit::FillPolygon(p, {{cx - 2.0, wy + 0.5}, {cx + 0.0, wy - 3.0}, {cx + 2.0, wy + 0.5}}, window);
  const int lit = window.r + window.g + window.b;
  if (lit > 300)
    relief::Glow(p, cx, wy + 3.5, 9, 9, window, 0.35);
}

// A tower standing on the wall's foot with its roof's tip at `tip`, casting
// its shadow on the wall right of it.
void BackdropTower(SRgbaPicture& p, const SBackdropFrame& frame, int cx, int half, int tip, const SRgb& stone,
                   const SRgb& roof, ERoof kind, const SRgb& window)
{
  const int roofHeight = kind == ERoof::kPyramid ? half : kind == ERoof::kNeedle ? half * 3 : half * 2;
  const int bodyTop = tip + roofHeight;
  const int foot = frame.wallFoot + 4;
  relief::ShadowRight(p, cx + half, std::max(3, half * 3 / 4), frame.wallTop + 2, frame.wallFoot, 0.32);
  TowerBody(p, cx, half, bodyTop, foot, stone, kind, static_cast<uint32_t>(cx));
  // Merlons or a rim below the roof, the roof's shadow under it.
  if (kind == ERoof::kPyramid)
    for (int x = cx - half - 2; x < cx + half + 2; x += 6)
    {
      drawkit::FillRect(p, x, bodyTop - 4, x + 4, bodyTop + 1, Shade(stone, 1.1));
      drawkit::FillRect(p, x + 3, bodyTop - 4, x + 4, bodyTop + 1, Shade(stone, 0.75));
    }
  else
    drawkit::FillRect(p, cx - half - 2, bodyTop - 1, cx + half + 2, bodyTop + 2, Shade(stone, 0.7));
  relief::ShadowBelow(p, cx - half, cx + half, bodyTop + 2, 6, 0.45);
  TowerRoof(p, cx, tip, bodyTop, cx - half - 2.0, cx + half + 2.0, roof, kind);
  TowerWindow(p, cx, bodyTop + (foot - bodyTop) / 4, stone, kind, window);
}

// The ground in front of the wall, farther rows darker and finer.
void BackdropGround(SRgbaPicture& p, const SBackdropFrame& frame, const SRgb& near, const SRgb& far,
                    double grain, uint32_t seed)
{
  scenery::GrainedGradient(p, 0, frame.wallFoot, frame.width, frame.height, far, near, grain, 4, seed);
}

// The sky from the top to the horizon.
void BackdropSky(SRgbaPicture& p, const SBackdropFrame& frame, const SRgb& top, const SRgb& bottom)
{
  drawkit::Gradient(p, 0, 0, frame.width, frame.horizon + 20, top, bottom);
}

// A gateway in the wall: a dark opening under an arch (pointed for the
// gothic one), its doors, its frame.
void BackdropGate(SRgbaPicture& p, const SBackdropFrame& frame, int cx, int half, bool pointed,
                  const SRgb& frameStone, const SRgb& inside)
{
  const double top = frame.wallTop + 6.0, foot = frame.wallFoot + 3.0;
  const double spring = top + half * (pointed ? 1.4 : 1.0);
  SPolygon arch = {{cx - half - 3.0, foot}, {cx - half - 3.0, spring}};
  for (int i = 0; i <= 12; ++i)
  {
    const double a = 3.14159265358979 * i / 12;
    const double rx = (half + 3.0) * std::cos(a);
    const double ry = (spring - top + 3) * std::sin(a);
    arch.push_back({cx - rx, spring - (pointed ? ry * (1 - 0.35 * std::abs(std::cos(a))) : ry)});
  }
  arch.push_back({cx + half + 3.0, foot});
  drawkit::FillPolygon(p, arch, frameStone);
  SPolygon opening;
  for (const drawkit::SPoint& point : arch)
    opening.push_back({cx + (point.x - cx) * half / (half + 3.0), foot - (foot - point.y) * 0.93});
  drawkit::FillPolygon(p, opening, inside);
}

void PaintCrownBackdrop(SRgbaPicture& p, const SBackdropFrame& f)
{
  const SRgb blue = RaceColour(0);
  BackdropSky(p, f, SRgb{78, 128, 196}, SRgb{182, 210, 236});
  scenery::Clouds(p, f.width, f.horizon, SRgb{248, 248, 250}, 0.85, 7, 17);
  const SRgb haze{182, 210, 236};
  // Far blue hills, then green ones, worn smooth under the grass.
  relief::SPeakLook far{SRgb{104, 140, 150}, haze, 0.45};
  far.gullies = 0.25;
  relief::Peaks(p, scenery::Ridge(f.width, f.horizon + 12, 90, 26, 44, 3), far, 3);
  relief::SPeakLook near{SRgb{84, 132, 62}, haze, 0.2};
  near.gullies = 0.3;
  relief::Peaks(p, scenery::Ridge(f.width, f.horizon + 26, 60, 20, 34, 5), near, 5);
  // Woods on the hills: each crown lit on its upper left.
  for (int i = 0; i < 26; ++i)
  {
    const double x = f.width * Unit(Hash(i, 21, 5)), y = f.horizon - 4 + 16 * Unit(Hash(i, 22, 5));
    const double rx = 5 + 3 * Unit(Hash(i, 23, 5));
    drawkit::FillPolygon(p, drawkit::Ellipse(x + 1, y + 1, rx, 4), SRgb{34, 64, 32});
    drawkit::FillPolygon(p, drawkit::Ellipse(x, y, rx, 4), SRgb{50, 92, 44});
    drawkit::FillPolygon(p, drawkit::Ellipse(x - rx * 0.3, y - 1.2, rx * 0.55, 2.2), SRgb{78, 124, 58});
  }
  BackdropGround(p, f, SRgb{62, 116, 44}, SRgb{96, 146, 66}, 0.1, 29);
  // The road out of the gate turns along the foot of the wall and leaves
  // the view on both sides, behind the rows where the buildings stand.
  const int gate = f.width / 2;
  const double road = f.wallFoot + 1.0, roadFoot = f.wallFoot + 13.0;
  drawkit::FillPolygon(p,
                       {{0.0, road},
                        {f.width + 0.0, road},
                        {f.width + 0.0, roadFoot},
                        {gate + 24.0, roadFoot},
                        {gate + 16.0, roadFoot + 5},
                        {gate - 16.0, roadFoot + 5},
                        {gate - 24.0, roadFoot},
                        {0.0, roadFoot}},
                       SRgb{170, 144, 102});
  for (const double rut : {road + 4, roadFoot - 4})
    drawkit::FillPolygon(p, drawkit::Rect(0, rut, f.width, rut + 1.2), SRgb{140, 116, 80});
  const SRgb limestone{204, 196, 172};
  BackdropWall(p, f, limestone, EMerlons::kSquare, 31);
  for (int i = 0; i < 5; ++i)
  {
    const bool banner = i % 2 == 0;
    const int half = i == 2 ? 20 : banner ? 15 : 11;
    BackdropTower(p, f, BackdropTowerX(f, i), half, banner ? f.peak : f.peak + 16, limestone,
                  Shade(blue, 0.9), ERoof::kCone, SRgb{46, 40, 40});
  }
  // The gatehouse's gate with its portcullis.
  BackdropGate(p, f, gate, 13, false, Shade(limestone, 0.85), SRgb{40, 30, 24});
  for (int x = gate - 11; x < gate + 12; x += 4)
    drawkit::FillRect(p, x, f.wallTop + 10, x + 1, f.wallFoot + 3, SRgb{70, 62, 56});
}

// The hall's gate: a square door of forge light in a frame of great
// blocks under a heavy pediment, the pediment's faces lit and shaded, a
// gold rune on it, the light spilling out over the yard.
void PaintHallGate(SRgbaPicture& p, const SBackdropFrame& f, const SRgb& granite, const SRgb& gold)
{
  const int gate = f.width / 2;
  relief::Masonry(p, gate - 20, f.wallTop + 2, gate + 20, f.wallFoot + 4, Shade(granite, 0.85), 8, 10, 61);
  const double eaves = f.wallTop + 4.0, apex = f.wallTop - 10.0;
  relief::FillShaded(p, {{gate - 24.0, eaves}, {gate + 0.0, apex}, {gate + 24.0, eaves}},
                     [&](int x, int y)
                     {
                       const double light = x < gate ? 1.02 : 0.7;
                       return Shade(granite, light * (y > eaves - 2 ? 0.8 : 1.0) +
                                                 0.06 * (Unit(Hash(x, y, 63)) - 0.5));
                     });
  drawkit::FillPolygon(
      p, {{gate - 4.0, apex + 7}, {gate + 0.0, apex + 11}, {gate + 4.0, apex + 7}, {gate + 0.0, apex + 9}},
      Shade(gold, 1.05));
  relief::ShadowBelow(p, gate - 20, gate + 20, static_cast<int>(eaves), 4, 0.4);
  // The door's light, brightest low where the forges glow, its two leaves
  // parted by a dark seam and bound with iron.
  drawkit::Gradient(p, gate - 13, f.wallTop + 8, gate + 13, f.wallFoot + 4, SRgb{120, 60, 20},
                    SRgb{250, 180, 80});
  relief::ShadowBelow(p, gate - 13, gate + 13, f.wallTop + 8, 5, 0.45);
  drawkit::FillRect(p, gate - 1, f.wallTop + 8, gate + 1, f.wallFoot + 4, SRgb{60, 40, 30});
  for (int band = f.wallTop + 14; band < f.wallFoot; band += 9)
    drawkit::FillRect(p, gate - 13, band, gate + 13, band + 1, SRgb{90, 50, 26});
  relief::Glow(p, gate, f.wallFoot + 8, 46, 14, SRgb{250, 170, 70}, 0.45);
}

void PaintHoldsBackdrop(SRgbaPicture& p, const SBackdropFrame& f)
{
  const SRgb gold = RaceColour(1);
  BackdropSky(p, f, SRgb{140, 160, 186}, SRgb{206, 214, 224});
  relief::SPeakLook far{SRgb{132, 140, 158}, SRgb{206, 214, 224}, 0.45};
  far.snow = 26;
  relief::Peaks(p, scenery::Ridge(f.width, f.horizon + 30, 70, 45, 90, 41), far, 41);
  // The cliff the hold is cut into: grey rock in strata.
  const SPolygon cliff =
      scenery::Ridge(f.width, f.wallFoot, 46, f.wallFoot - f.horizon + 25, f.wallFoot - f.horizon + 45, 43);
  relief::Peaks(p, cliff, {SRgb{104, 96, 88}, SRgb{70, 64, 60}, 0.4}, 47);
  // Strata across the rock, each ledge lit on its top and shaded below.
  SRgbaPicture mask = MakePicture(f.width, f.height);
  drawkit::FillPolygon(mask, cliff, SRgb{255, 255, 255});
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
    {
      const int ledge = (y + static_cast<int>(3 * std::sin(x * 0.05))) % 9;
      if (PixelAt(mask, x, y)[3] > 127 && (ledge == 0 || ledge == 1))
      {
        const uint8_t* r = PixelAt(p, x, y);
        PutPixel(p, x, y, Shade(SRgb{r[0], r[1], r[2]}, ledge == 0 ? 0.7 : 1.15));
      }
    }
  // Forge light in windows cut into the rock.
  for (int i = 0; i < 9; ++i)
  {
    const int x = static_cast<int>(20 + (f.width - 40) * Unit(Hash(i, 51, 43)));
    const int y = static_cast<int>(f.horizon - 4 + 18 * Unit(Hash(i, 52, 43)));
    if (PixelAt(mask, x, y)[3] > 127)
      drawkit::FillRect(p, x, y, x + 3, y + 5, SRgb{250, 170, 70});
  }
  // A yard of flagstones, the courses widening towards the viewer.
  BackdropGround(p, f, SRgb{132, 126, 118}, SRgb{104, 100, 96}, 0.14, 53);
  for (int y = f.wallFoot, course = 5; y < f.height; y += course, course = course + 1)
  {
    drawkit::FillRect(p, 0, y, f.width, y + 1, SRgb{82, 78, 74});
    for (int x = (y / course) % 2 == 0 ? 0 : course; x < f.width; x += course * 3)
      drawkit::FillRect(p, x, y, x + 1, y + course, SRgb{86, 82, 78});
  }
  const SRgb granite{150, 146, 140};
  BackdropWall(p, f, granite, EMerlons::kSquare, 57);
  // Chimneys of the forges behind the wall, under their smoke.
  for (int x : {f.width * 63 / 100, f.width * 83 / 100})
  {
    BackdropMasonry(p, x, f.wallTop - 14, x + 12, f.wallTop + 1, Shade(granite, 0.8), 4, 6, 59);
    drawkit::FillRect(p, x - 1, f.wallTop - 16, x + 13, f.wallTop - 13, Shade(granite, 0.6));
  }
  for (int i = 0; i < 5; ++i)
  {
    const bool banner = i % 2 == 0;
    BackdropTower(p, f, BackdropTowerX(f, i), banner ? 16 : 12, banner ? f.peak : f.peak + 20, granite,
                  Shade(gold, 1.05), ERoof::kPyramid, SRgb{250, 170, 70});
    // Runes cut in gold on the bastion.
    const int cx = BackdropTowerX(f, i);
    for (int k = 0; k < 2; ++k)
    {
      const double ry = f.wallTop + 4 + 10 * k;
      drawkit::FillPolygon(p, {{cx - 4.0, ry}, {cx + 0.0, ry + 5}, {cx + 4.0, ry}, {cx + 0.0, ry + 2}},
                           Shade(gold, 0.95));
    }
  }
  PaintHallGate(p, f, granite, gold);
}

// A volcano standing on the horizon at cx, `size` times the nearer one's,
// hazed by `haze`: a shaded cone of basalt, fire in its crater and flowing
// down its flanks in glowing runs, smoke rising lit from below.
void PaintVolcano(SRgbaPicture& p, const SBackdropFrame& f, double cx, double size, double haze,
                  uint32_t seed)
{
  const SRgb glow{255, 150, 50};
  const double foot = f.horizon + 24.0, crater = foot - 62.0 * size, half = 90.0 * size, mouth = 12.0 * size;
  relief::Peaks(p,
                {{cx - half, foot},
                 {cx - half * 0.55, foot - 22 * size},
                 {cx - mouth, crater},
                 {cx + mouth, crater},
                 {cx + half * 0.6, foot - 20 * size},
                 {cx + half, foot}},
                {SRgb{62, 46, 48}, SRgb{212, 96, 40}, haze}, seed);
  relief::Glow(p, cx, crater, mouth * 2.2, mouth * 1.2, glow, 0.7);
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, crater, mouth, 3 * size), SRgb{255, 200, 90});
  // Runs of lava winding down, a glow round each.
  for (int k = -1; k <= 1; k += 2)
  {
    double x = cx + k * 3.0 * size, y = crater + 1;
    for (int step = 0; step < 9; ++step)
    {
      const double nx = x + k * (2.5 + 2.5 * Unit(Hash(step, k + 2, seed))) * size;
      const double ny = y + 5.0 * size;
      relief::Glow(p, (x + nx) / 2, (y + ny) / 2, 5 * size, 4 * size, glow, 0.25);
      const double width = (1.6 - 0.1 * step) * size;
      drawkit::FillPolygon(p, {{x - width, y}, {nx - width, ny}, {nx + width, ny}, {x + width, y}},
                           tileshapes::Mix(SRgb{255, 220, 120}, SRgb{200, 60, 20}, step / 9.0));
      x = nx;
      y = ny;
    }
  }
  // Smoke rising and leaning with the wind, its underside lit by the fire.
  for (int puff = 0; puff < 6; ++puff)
  {
    const double px = cx + puff * 7.0 * size + 4 * Unit(Hash(puff, 1, seed)),
                 py = crater - 6 - puff * 9.0 * size;
    const double r = (7 + 3.0 * puff) * size;
    drawkit::FillPolygon(p, drawkit::Ellipse(px, py, r, r * 0.7), SRgb{40, 30, 32});
    relief::Glow(p, px, py + r * 0.4, r, r * 0.5, glow, 0.3 / (1 + puff));
  }
}

void PaintCovenantBackdrop(SRgbaPicture& p, const SBackdropFrame& f)
{
  const SRgb crimson = RaceColour(2);
  BackdropSky(p, f, SRgb{52, 18, 16}, SRgb{212, 96, 40});
  scenery::Clouds(p, f.width, f.horizon, SRgb{44, 30, 30}, 0.75, 9, 61);
  // Black volcanoes with fire in their mouths and down their flanks, the
  // farther one paler in the haze.
  PaintVolcano(p, f, f.width * 0.74, 0.8, 0.45, 63);
  PaintVolcano(p, f, f.width * 0.28, 1.0, 0.25, 65);
  relief::Peaks(p, scenery::Ridge(f.width, f.horizon + 30, 40, 6, 18, 67),
                {SRgb{58, 36, 36}, SRgb{212, 96, 40}, 0.2}, 67);
  // Ash ground split by glowing cracks.
  BackdropGround(p, f, SRgb{84, 56, 50}, SRgb{60, 40, 38}, 0.22, 71);
  for (int i = 0; i < 14; ++i)
  {
    double x = f.width * Unit(Hash(i, 1, 73)),
           y = f.wallFoot + 10 + (f.height - f.wallFoot - 10) * Unit(Hash(i, 2, 73));
    for (int step = 0; step < 8; ++step)
    {
      const double nx = x + 6 + 8 * Unit(Hash(i, step, 75)), ny = y + 5 * (Unit(Hash(i, step, 77)) - 0.5);
      relief::Glow(p, (x + nx) / 2, (y + ny) / 2, 9, 4, SRgb{230, 80, 30}, 0.22);
      drawkit::FillPolygon(p, {{x, y - 0.8}, {nx, ny - 0.8}, {nx, ny + 0.8}, {x, y + 0.8}},
                           SRgb{255, 128, 40});
      drawkit::FillPolygon(p, {{x, y - 0.3}, {nx, ny - 0.3}, {nx, ny + 0.3}, {x, y + 0.3}},
                           SRgb{255, 220, 130});
      x = nx;
      y = ny;
    }
  }
  const SRgb obsidian{52, 40, 50};
  BackdropWall(p, f, obsidian, EMerlons::kSpiked, 79);
  // A gleam of red on the glass.
  for (int x = 0; x < f.width; x += 23)
    drawkit::FillRect(p, x, f.wallTop + 3, x + 1, f.wallFoot - 4, Shade(crimson, 0.8));
  for (int i = 0; i < 5; ++i)
  {
    const bool banner = i % 2 == 0;
    BackdropTower(p, f, BackdropTowerX(f, i), banner ? 9 : 7, banner ? f.peak : f.peak + 14, obsidian,
                  Shade(crimson, 0.8), ERoof::kNeedle, SRgb{255, 130, 40});
  }
  BackdropGate(p, f, f.width / 2, 12, true, Shade(obsidian, 1.3), SRgb{150, 40, 20});
}

void PaintCourtBackdrop(SRgbaPicture& p, const SBackdropFrame& f)
{
  const SRgb violet = RaceColour(3);
  BackdropSky(p, f, SRgb{16, 12, 34}, SRgb{84, 70, 112});
  scenery::Stars(p, f.width, f.horizon, 70, 83);
  // The moon, a pale disc with a dimmer sea.
  const double mx = f.width * 0.76, my = f.horizon * 0.42;
  drawkit::FillPolygon(p, drawkit::Ellipse(mx, my, 15, 15), SRgb{226, 224, 206});
  drawkit::FillPolygon(p, drawkit::Ellipse(mx + 4, my - 3, 5, 4), SRgb{196, 194, 180});
  drawkit::FillPolygon(p, drawkit::Ellipse(mx - 5, my + 5, 4, 3), SRgb{200, 198, 184});
  scenery::Clouds(p, f.width, f.horizon, SRgb{120, 110, 140}, 0.45, 5, 85);
  // A dead wood on the far hills.
  relief::Peaks(p, scenery::Ridge(f.width, f.horizon + 30, 80, 6, 16, 87),
                {SRgb{72, 64, 92}, SRgb{84, 70, 112}, 0.3}, 87);
  for (int i = 0; i < 16; ++i)
    scenery::DeadTree(p, f.width * Unit(Hash(i, 1, 89)), f.horizon + 12 + 6 * Unit(Hash(i, 2, 89)),
                      14 + 10 * Unit(Hash(i, 3, 89)), SRgb{26, 22, 34}, 90 + i);
  // Grey earth with gravestones at the foot of the wall, in a mist.
  BackdropGround(p, f, SRgb{86, 80, 92}, SRgb{62, 58, 72}, 0.18, 93);
  const SRgb bone{164, 160, 158};
  for (int i = 0; i < 22; ++i)
  {
    const double x = 8 + (f.width - 16) * Unit(Hash(i, 1, 95));
    const double y = f.wallFoot + 14 + (f.height - f.wallFoot - 20) * Unit(Hash(i, 2, 95));
    scenery::Gravestone(p, x, y, 8 + 8 * (y - f.wallFoot) / (f.height - f.wallFoot),
                        Unit(Hash(i, 3, 95)) < 0.35, Shade(bone, 0.75));
  }
  for (int y = f.wallFoot; y < f.height; ++y)
  {
    const double band = 0.5 + 0.5 * std::sin(y * 0.11);
    for (int x = 0; x < f.width; ++x)
      scenery::Blend(p, x, y, SRgb{170, 166, 190},
                     0.22 * band * (0.6 + 0.4 * std::sin(x * 0.023 + y * 0.05)) *
                         (1.0 - (y - f.wallFoot) * 0.6 / f.height));
  }
  BackdropWall(p, f, bone, EMerlons::kBroken, 97);
  // Cracks in the old stone.
  for (int i = 0; i < 10; ++i)
  {
    const double x = f.width * Unit(Hash(i, 1, 99));
    drawkit::FillPolygon(p,
                         {{x, f.wallTop + 3.0},
                          {x + 3, f.wallTop + 12.0},
                          {x - 1, f.wallTop + 22.0},
                          {x - 0.5, f.wallTop + 22.0},
                          {x + 2, f.wallTop + 12.0},
                          {x - 0.8, f.wallTop + 3.0}},
                         Shade(bone, 0.45));
  }
  for (int i = 0; i < 5; ++i)
  {
    const bool banner = i % 2 == 0;
    BackdropTower(p, f, BackdropTowerX(f, i), banner ? 13 : 10, banner ? f.peak : f.peak + 16,
                  Shade(bone, 0.92), Mix(violet, SRgb{110, 104, 130}, 0.6), ERoof::kGothic,
                  SRgb{120, 220, 160});
  }
  BackdropGate(p, f, f.width / 2, 12, true, Shade(bone, 0.8), SRgb{26, 40, 34});
}
}

SRgbaPicture PaintCapitalBackdrop(char race, int width, int height)
{
  SRgbaPicture p = MakePicture(width, height);
  const SBackdropFrame frame = BackdropFrameOf(width, height);
  if (race == 'D')
    PaintHoldsBackdrop(p, frame);
  else if (race == 'E')
    PaintCovenantBackdrop(p, frame);
  else if (race == 'U')
    PaintCourtBackdrop(p, frame);
  else
    PaintCrownBackdrop(p, frame);
  return p;
}
