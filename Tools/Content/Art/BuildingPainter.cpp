/*
 * Paints a building of a named kind in the colours of a race on a square canvas and hands it back
 * with a dark outline. PaintDrawnBuilding looks the painter up in a table, lays the ground shadow,
 * lets the painter work over it and outlines the result last. The painters put shared parts
 * together (blocks, round bodies, roofs, windows, steps) by plain overpainting, so the order of
 * calls decides what stands in front. Light falls from the left, so faces turned to the right are
 * darker. Coordinates are canvas pixels, with rows growing downwards.
 */
#include "Content/Art/BuildingPainter.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/ReliefKit.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
using drawkit::FillPolygon;
using drawkit::Rect;
using drawkit::SPolygon;
using relief::RoundLight;
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::Shade;
using tileshapes::Unit;

// Every building is drawn on a canvas of this size, its foot on the row
// kFoot, and shrunk into its rectangle afterwards.
constexpr int kCanvas = 160;
// Leaves ten rows under the foot. The ground shadow needs them: with a half width of 62 it reaches
// 62 * 0.16 = 9.92 rows below this line.
constexpr double kFoot = 150;
const SRgb kDark{16, 12, 14};

// The five colours through which a race changes a building; the shapes are the same for all races.
// The painters use them beyond their names: trim also colours a fountain's liquid, and door,
// brightened, serves as timber.
struct SBuildingLook
{
  SRgb stone;
  SRgb roof;
  SRgb trim;
  SRgb light;
  SRgb door;
};

// Any letter other than D, E and U gets the default colours, so an unknown race is drawn and not
// refused.
SBuildingLook LookOf(char race)
{
  switch (race)
  {
  case 'D':
    return {{150, 146, 138}, {196, 156, 58}, {222, 184, 84}, {255, 150, 50}, {40, 28, 20}};
  case 'E':
    return {{76, 62, 68}, {136, 36, 32}, {206, 74, 40}, {255, 122, 40}, {26, 10, 10}};
  case 'U':
    return {{176, 170, 160}, {68, 64, 84}, {150, 140, 172}, {150, 232, 200}, {18, 16, 22}};
  default:
    return {{206, 198, 174}, {66, 98, 160}, {232, 200, 110}, {255, 214, 130}, {52, 36, 26}};
  }
}

// A light shining on what is drawn round (cx, cy): only drawn pixels take
// it, so the building's outline stays its own.
void Shine(SRgbaPicture& p, double cx, double cy, double radius, const SRgb& colour, double strength)
{
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
    {
      // The bounds are tested before PixelAt is called, so a light may reach over the canvas edge.
      // Since only pixels already painted are lit, Shine has to follow the parts it lights, and
      // parts painted later stay unlit.
      if (x < 0 || y < 0 || x >= p.width || y >= p.height || PixelAt(p, x, y)[3] == 0)
        continue;
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d < 1)
      {
        uint8_t* px = PixelAt(p, x, y);
        // The light falls off with the square of the distance left: at half the radius a strength
        // of 0.4 mixes in 0.4 * 0.5 * 0.5 = 0.1 of the colour. Alpha is left as it was.
        const SRgb mixed = Mix({px[0], px[1], px[2]}, colour, strength * (1 - d) * (1 - d));
        px[0] = mixed.r;
        px[1] = mixed.g;
        px[2] = mixed.b;
      }
    }
}

// The soft shadow on the ground round the foot: half transparent, so that
// it darkens the ground it stands on without joining the outline.
void GroundShadow(SRgbaPicture& p, double cx, double rx)
{
  const double ry = rx * 0.16;
  for (int y = static_cast<int>(kFoot - ry); y <= static_cast<int>(kFoot + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x)
    {
      // The centre is moved right by an eighth or so of the half width, away from the light. Cover
      // is strongest at that centre, 0.4, and fades to nothing at the rim.
      const double d = std::hypot((x + 0.5 - cx - rx * 0.12) / rx, (y + 0.5 - kFoot) / ry);
      if (d < 1 && x >= 0 && y >= 0 && x < p.width && y < p.height)
        drawkit::Cover(p, x, y, SRgb{10, 8, 10}, 0.4 * (1 - d));
    }
}

// A square body's face from x0 to x1, laid in courses, and its side turned
// from the light, `side` deep, rising to the right as it goes back.
void Block(SRgbaPicture& p, double x0, double top, double x1, double foot, double side, const SRgb& stone,
           uint32_t seed)
{
  // The side rises by half its depth, so a side of 14 ends 7 rows higher at the back. Roofs that
  // run back use the same slope to meet it. A depth of 0 leaves a flat front.
  if (side > 0)
    relief::FillShaded(
        p, {{x1, foot}, {x1, top}, {x1 + side, top - side * 0.5}, {x1 + side, foot - side * 0.5}},
        [&](int x, int y) { return Shade(stone, 0.66 + 0.06 * (Unit(Hash(x, y / 6, seed)) - 0.5)); });
  relief::Masonry(p, static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1),
                  static_cast<int>(foot), stone, 6, 13, seed);
}

// A round body from `top` to `foot`, shaded across, its courses following
// its round; `taper` narrows its top by that share.
void RoundBody(SRgbaPicture& p, double cx, double half, double top, double foot, const SRgb& stone,
               uint32_t seed, double taper = 0)
{
  // Half width at the top: 19 with a taper of 0.3 gives 13.3, and the straight edges between top
  // and foot narrow evenly.
  const double upper = half * (1 - taper);
  relief::FillShaded(
      p, {{cx - half, foot}, {cx - upper, top}, {cx + upper, top}, {cx + half, foot}},
      [&](int x, int y)
      {
        const double widthHere = upper + (half - upper) * (y - top) / std::max(1.0, foot - top);
        // Runs from -1 at the left edge to 1 at the right for the row at hand, so shading and
        // stones follow the taper.
        const double t = (x + 0.5 - cx) / std::max(1.0, widthHere);
        const int row = static_cast<int>((y - top) / 7);
        // Turns the place across into an angle, in stones half a radian wide, which makes them
        // look narrower towards the edges. Odd courses shift by half a stone. The clamp is needed
        // because an edge pixel can lie slightly past 1, where asin has no value.
        const double around = std::asin(std::clamp(t, -1.0, 1.0)) / 0.5 + (row % 2) * 0.5;
        // Adding 8 keeps the number positive. Without it the cast would round towards zero from
        // both sides and join the two stones next to the middle into one. Each stone varies the
        // light between 0.93 and 1.07.
        double light = RoundLight(t) * (0.93 + 0.14 * Unit(Hash(static_cast<int>(around + 8), row, seed)));
        // The last of every seven rows is the joint between two courses.
        if (static_cast<int>(y - top) % 7 == 6)
          light *= 0.74;
        // Pale stone keeps its colour where the light is strongest.
        return Shade(stone, light * 0.86);
      });
}

// A cone over a round body: rows of slates following its round.
void Cone(SRgbaPicture& p, double cx, double half, double base, double rise, const SRgb& roof)
{
  const double tip = base - rise;
  relief::FillShaded(p, {{cx - half, base}, {cx, tip}, {cx + half, base}},
                     [&](int x, int y)
                     {
                       // The share of the way from tip to base. The lower limit keeps the division
                       // by the cone's width in the next line away from zero at the tip.
                       const double down = std::clamp((y + 0.5 - tip) / rise, 0.03, 1.0);
                       const double t = (x + 0.5 - cx) / (half * down);
                       // The added term is 1.5 in the middle and 0 at the edges, so the dark line
                       // at a row's foot sits one pixel higher in the middle and the rows look
                       // curved.
                       const bool rowFoot = static_cast<int>(y + 1.5 * (1 - t * t)) % 4 == 3;
                       return Shade(roof, RoundLight(t) * (rowFoot ? 0.82 : 1.0));
                     });
}

// A pitched roof seen from its gable end: the face towards the light and
// the one turned from it; `side` deep where the roof runs back.
void Gable(SRgbaPicture& p, double x0, double x1, double base, double rise, double side, const SRgb& roof)
{
  const double mid = (x0 + x1) / 2;
  if (side > 0)
    relief::FillShaded(p,
                       {{mid, base - rise},
                        {x1 + 2, base},
                        {x1 + 2 + side, base - side * 0.5},
                        {mid + side, base - rise - side * 0.5}},
                       [&](int, int y) { return Shade(roof, static_cast<int>(y) % 4 == 3 ? 0.62 : 0.74); });
  // The front is painted over the roof running back and overhangs the wall by 2 pixels on either
  // side. Callers mostly set the base 2 rows below the wall's top, so that the roof hides the
  // seam.
  relief::FillShaded(p, {{x0 - 2, base}, {mid, base - rise}, {x1 + 2, base}},
                     [&](int x, int) { return Shade(roof, x < mid ? 1.02 : 0.84); });
  // A slightly darker face set 4 pixels in and 5 rows down; what stays uncovered reads as the
  // roof's edge.
  relief::FillShaded(p, {{x0 + 4, base}, {mid, base - rise + 5}, {x1 - 4, base}},
                     [&](int x, int) { return Shade(roof, x < mid ? 0.95 : 0.8); });
}

// A roof seen along its length: the slope facing the viewer in rows of
// tiles from x0 to x1, its ridge `rise` above the eaves.
void LongRoof(SRgbaPicture& p, double x0, double x1, double base, double rise, const SRgb& roof)
{
  // The eaves overhang by 3 pixels, and the ridge is drawn in by 0.4 of the rise at each end: a
  // rise of 22 shortens it by 8.8 on either side.
  relief::FillShaded(
      p, {{x0 - 3, base}, {x1 + 3, base}, {x1 - rise * 0.4, base - rise}, {x0 + rise * 0.4, base - rise}},
      [&](int x, int y)
      {
        // Counted upwards from the eaves, so the tile rows start cleanly at the base whatever row
        // it lies on.
        const bool rowFoot = static_cast<int>(base - y) % 5 == 0;
        const double light = 1.05 - 0.25 * (x - x0) / std::max(1.0, x1 - x0);
        return Shade(roof, light * (rowFoot ? 0.78 : 1.0));
      });
}

// A window or an arched opening, dark or lit from within.
void Window(SRgbaPicture& p, double cx, double top, double w, double h, const SBuildingLook& look, bool lit,
            bool arched = true)
{
  const SRgb inside = lit ? look.light : look.door;
  FillPolygon(p, Rect(cx - w / 2 - 1, top - 1, cx + w / 2 + 1, top + h + 1), Shade(look.stone, 1.18));
  FillPolygon(p, Rect(cx - w / 2, top, cx + w / 2, top + h), inside);
  // The arch is a circle centred on the top edge, so it adds half the width above `top`: a window
  // 6 wide at row 72 reaches up to row 69. The height passed in does not include it.
  if (arched)
    FillPolygon(p, drawkit::Ellipse(cx, top, w / 2, w / 2), inside);
  // The glow also tints the wall around, so a window must be painted after its wall.
  if (lit)
    Shine(p, cx, top + h / 2, w * 2.5, look.light, 0.3);
}

// Stands on kFoot and takes no other foot, so a building raised on steps cannot use it for its
// entrance. The arch adds half the width above `h`. The surround is 2 pixels wider all round and
// is painted first, so the opening leaves it showing as a rim.
void Door(SRgbaPicture& p, double cx, double w, double h, const SBuildingLook& look, bool glowing)
{
  drawkit::FillPolygons(p,
                        {Rect(cx - w / 2 - 2, kFoot - h, cx + w / 2 + 2, kFoot),
                         drawkit::Ellipse(cx, kFoot - h, w / 2 + 2, w / 2 + 2)},
                        Shade(look.stone, 1.2));
  const SRgb inside = glowing ? look.light : look.door;
  drawkit::FillPolygons(
      p, {Rect(cx - w / 2, kFoot - h, cx + w / 2, kFoot), drawkit::Ellipse(cx, kFoot - h, w / 2, w / 2)},
      inside);
  if (glowing)
    Shine(p, cx, kFoot - h / 2, w * 2, look.light, 0.4);
}

void Merlons(SRgbaPicture& p, double x0, double x1, double top, const SRgb& stone)
{
  // Each merlon is 5 wide on a step of 8, its last pixel dark as the side away from the light.
  // Stopping 3 short of x1 lets the last one overhang by less than 2 pixels.
  for (double x = x0; x < x1 - 3; x += 8)
  {
    FillPolygon(p, Rect(x, top - 6, x + 5, top + 1), Shade(stone, 1.08));
    FillPolygon(p, Rect(x + 4, top - 6, x + 5, top + 1), Shade(stone, 0.7));
  }
}

void Column(SRgbaPicture& p, double cx, double half, double top, double foot, const SRgb& stone)
{
  relief::FillRound(p, Rect(cx - half, top, cx + half, foot), Shade(stone, 0.86), cx, half, 0.05, 7);
  // Head and base go over the shaft and stick out by 1.5 pixels; the head starts 2 rows above
  // `top`, so what rests on the column should come down that far.
  FillPolygon(p, Rect(cx - half - 1.5, top - 2, cx + half + 1.5, top + 1), Shade(stone, 1.12));
  FillPolygon(p, Rect(cx - half - 1.5, foot - 2, cx + half + 1.5, foot), Shade(stone, 0.9));
}

void Banner(SRgbaPicture& p, double x, double y, const SRgb& colour)
{
  // The pole's foot is at `y` and it rises 22 rows from there; the flag flies to the right.
  FillPolygon(p, Rect(x - 0.7, y - 22, x + 0.7, y), kDark);
  FillPolygon(p, {{x + 0.7, y - 22}, {x + 20, y - 17}, {x + 0.7, y - 11}}, colour);
}

// Steps the width of x0..x1 under what stands on them, each `rise` high.
void Steps(SRgbaPicture& p, double x0, double x1, int count, double rise, const SRgb& stone)
{
  for (int i = 0; i < count; ++i)
  {
    // Each step is drawn in by 1.6 times its height from the one below. The whole flight is count
    // * rise high, and callers that stand something on it must work out their floor from the same
    // two numbers, such as kFoot - 12 for three steps of 4.
    const double inset = i * rise * 1.6, top = kFoot - (i + 1) * rise;
    FillPolygon(p, Rect(x0 + inset, top, x1 - inset, top + rise), Shade(stone, 0.92 - 0.05 * i));
    FillPolygon(p, Rect(x0 + inset, top, x1 - inset, top + 1.5), Shade(stone, 1.15));
  }
}

// --- the kinds -------------------------------------------------------------

void PaintTower(SRgbaPicture& p, const SBuildingLook& look)
{
  // A broad round tower crowned with battlements, a slender turret rising
  // from its walk under a cone.
  RoundBody(p, 68, 12, 20, 60, look.stone, 2);
  Cone(p, 68, 15, 20, 26, look.roof);
  Banner(p, 68, -4 + 4, look.trim);
  // The broad body starts at row 52 while the turret behind it runs down to 60, so it covers the
  // turret's foot and the turret seems to rise from within.
  RoundBody(p, 80, 27, 52, kFoot, look.stone, 3);
  Merlons(p, 52, 110, 54, look.stone);
  // The dark band is painted after the merlons and covers their lowest rows, tying them into a
  // walk.
  FillPolygon(p, Rect(52, 52, 108, 57), Shade(look.stone, 0.72));
  Window(p, 80, 72, 6, 11, look, true);
  Window(p, 66, 100, 5, 9, look, false);
  Window(p, 94, 100, 5, 9, look, true);
  Door(p, 84, 12, 18, look, false);
}

void PaintBeacon(SRgbaPicture& p, const SBuildingLook& look)
{
  // Narrows from 19 to 13.3 either side of the middle, so the gallery, 20 either side, juts out
  // well past the top.
  RoundBody(p, 80, 19, 50, kFoot, look.stone, 5, 0.3);
  // The gallery round the lantern, the lantern's cage and its cap.
  FillPolygon(p, Rect(60, 44, 100, 51), Shade(look.stone, 1.1));
  FillPolygon(p, Rect(60, 49, 100, 51), Shade(look.stone, 0.7));
  FillPolygon(p, Rect(68, 22, 92, 44), look.light);
  for (double x = 68; x <= 92; x += 6)
    FillPolygon(p, Rect(x - 0.8, 22, x + 0.8, 44), kDark);
  Cone(p, 80, 16, 23, 16, look.roof);
  // Comes after the cage and cap so that both take the light. It reaches 40 pixels, down to row
  // 73, and so brightens the upper walls too.
  Shine(p, 80, 33, 40, look.light, 0.55);
  Window(p, 80, 86, 6, 10, look, true);
  Door(p, 80, 12, 18, look, false);
}

void PaintBelfry(SRgbaPicture& p, const SBuildingLook& look)
{
  Block(p, 62, 46, 96, kFoot, 12, look.stone, 9);
  Gable(p, 60, 98, 48, 58, 12, look.roof);
  FillPolygon(p, Rect(78.2, -6 + 2, 79.8, 0 + 2), kDark);
  Window(p, 73, 60, 6, 14, look, true);
  Window(p, 85, 60, 6, 14, look, true);
  Window(p, 79, 96, 6, 12, look, true);
  Door(p, 79, 12, 20, look, false);
}

void PaintKeep(SRgbaPicture& p, const SBuildingLook& look)
{
  Block(p, 42, 58, 112, kFoot, 14, look.stone, 11);
  // Ends at 126, which is the face's right edge 112 plus the side's depth 14, so the battlements
  // run over both.
  Merlons(p, 42, 126, 58, look.stone);
  // A turret on the front corner.
  RoundBody(p, 112, 10, 30, 76, look.stone, 12);
  Cone(p, 112, 13, 30, 26, look.roof);
  // The three values are whole numbers, so comparing with 77.0 is exact and picks out the middle
  // window as the lit one.
  for (double x : {56.0, 77.0, 98.0})
    Window(p, x, 74, 4, 11, look, x == 77.0, false);
  Window(p, 56, 104, 4, 10, look, false, false);
  Window(p, 98, 104, 4, 10, look, true, false);
  Door(p, 77, 16, 24, look, false);
}

void PaintNeedle(SRgbaPicture& p, const SBuildingLook& look)
{
  // Fins of stone brace the foot.
  for (double side : {-1.0, 1.0})
    relief::FillShaded(p, {{80 + side * 10, kFoot}, {80 + side * 10, 80}, {80 + side * 30, kFoot}},
                       [&](int, int) { return Shade(look.stone, side < 0 ? 1.0 : 0.7); });
  RoundBody(p, 80, 11, 52, kFoot, look.stone, 13, 0.25);
  // Uses the stone colour where other cones use the roof's, so shaft and point read as one piece.
  // Its half width of 10 overhangs the shaft, which has narrowed to 8.25 there.
  Cone(p, 80, 10, 54, 52, look.stone);
  FillPolygon(p, {{78.5, 16}, {80, 0}, {81.5, 16}}, look.trim);
  Shine(p, 80, 8, 10, look.light, 0.6);
  for (double y : {66.0, 92.0, 118.0})
    Window(p, 80, y, 3, 8, look, true);
  Door(p, 80, 8, 14, look, true);
}

void PaintRotunda(SRgbaPicture& p, const SBuildingLook& look)
{
  Steps(p, 8, 152, 3, 4, look.stone);
  // Three steps of 4 rows make the 12 taken off here; change both together.
  const double floor = kFoot - 12;
  // The light within, between the columns.
  FillPolygon(p, Rect(20, 96, 140, floor), Shade(look.light, 0.75));
  for (int i = 0; i < 8; ++i)
    Column(p, 22 + i * 16.5, 4.2, 96, floor, look.stone);
  FillPolygon(p, Rect(14, 88, 146, 98), Shade(look.stone, 1.08));
  FillPolygon(p, Rect(14, 96, 146, 98), Shade(look.stone, 0.7));
  SPolygon dome;
  // Twenty-five points trace half an ellipse from (30, 89) over the crown at (80, 55) to (130,
  // 89), and closing the polygon gives the flat foot.
  for (int i = 0; i <= 24; ++i)
  {
    const double a = 3.14159265358979 * i / 24;
    dome.push_back({80 - 50 * std::cos(a), 89 - 34 * std::sin(a)});
  }
  relief::FillShaded(p, dome,
                     [&](int x, int y)
                     {
                       const double t = (x + 0.5 - 80) / 50;
                       return Shade(look.roof, RoundLight(t) * (static_cast<int>(y) % 6 == 5 ? 0.85 : 1.0));
                     });
  FillPolygon(p, Rect(14, 88, 146, 98), Shade(look.stone, 1.08));
  // The knob reaches one row into the dome, whose crown is at row 55, so no gap opens between
  // them.
  FillPolygon(p, Rect(76, 48, 84, 56), Shade(look.stone, 1.1));
  Cone(p, 80, 6, 49, 10, look.trim);
}

void PaintTribunal(SRgbaPicture& p, const SBuildingLook& look)
{
  // The tower behind, then the hall's gabled front.
  Block(p, 98, 26, 124, kFoot, 10, look.stone, 15);
  Gable(p, 96, 126, 28, 22, 10, look.roof);
  Window(p, 111, 40, 6, 12, look, true);
  // The hall is painted after the tower. Its side runs back to column 122 and rises to row 69, so
  // it hides most of the tower's lower part and stands in front.
  Block(p, 28, 80, 100, kFoot, 22, look.stone, 16);
  LongRoof(p, 100, 122, 80 - 11, 0, look.roof);
  Gable(p, 26, 102, 82, 34, 22, look.roof);
  FillPolygon(p, drawkit::Ellipse(64, 66, 5, 5), look.light);
  Window(p, 44, 98, 6, 16, look, true);
  Window(p, 84, 98, 6, 16, look, true);
  Door(p, 64, 16, 30, look, false);
}

void PaintGate(SRgbaPicture& p, const SBuildingLook& look)
{
  // The fire in the opening, then the pylons and the arch over it.
  relief::FillShaded(p, {{48, kFoot}, {48, 62}, {80, 46}, {112, 62}, {112, kFoot}},
                     [&](int, int y)
                     {
                       // Goes from 0 at the flame's tip to 1 at the ground, so the trim colour at
                       // the top turns into the light colour below.
                       const double t = (y - 46) / (kFoot - 46);
                       return Mix(look.trim, look.light, t);
                     });
  for (double cx : {34.0, 126.0})
  {
    relief::FillShaded(
        p, {{cx - 18, kFoot}, {cx - 12, 36}, {cx + 12, 36}, {cx + 18, kFoot}},
        [&](int x, int y)
        { return Shade(look.stone, (x < cx ? 1.05 : 0.7) + 0.06 * (Unit(Hash(x / 5, y / 6, 17)) - 0.5)); });
    FillPolygon(p, {{cx - 12, 36}, {cx, 10}, {cx + 12, 36}}, Shade(look.stone, 1.15));
    FillPolygon(p, {{cx, 10}, {cx + 12, 36}, {cx, 36}}, Shade(look.stone, 0.8));
  }
  relief::FillShaded(p, {{44, 60}, {44, 50}, {80, 30}, {116, 50}, {116, 60}, {80, 42}},
                     [&](int x, int) { return Shade(look.stone, x < 80 ? 1.1 : 0.85); });
  FillPolygon(p, {{76, 38}, {80, 28}, {84, 38}}, look.trim);
  // Painted last so that the inner faces of the pylons take the fire's light as well as the fire
  // itself.
  Shine(p, 80, 110, 50, look.light, 0.35);
}

void PaintFountain(SRgbaPicture& p, const SBuildingLook& look)
{
  // Taken from the trim, so what flows in the fountain changes colour with the race.
  const SRgb liquid = Shade(look.trim, 0.85);
  relief::FillRound(p, Rect(20, 128, 140, kFoot), look.stone, 80, 60, 0.06, 19);
  FillPolygon(p, drawkit::Ellipse(80, 128, 60, 12), Shade(look.stone, 1.15));
  // Smaller than the ellipse before it by 6 pixels across and 3 down, which leaves the basin's rim
  // showing.
  FillPolygon(p, drawkit::Ellipse(80, 128, 54, 9), liquid);
  Column(p, 80, 5, 60, 128, look.stone);
  // Two bowls, each spilling over its rim.
  for (const auto& [y, r] : {std::pair<double, double>{92, 28}, {62, 16}})
  {
    FillPolygon(p, {{80 - r, y}, {80 + r, y}, {80 + r * 0.4, y + 10}, {80 - r * 0.4, y + 10}}, look.stone);
    FillPolygon(p, drawkit::Ellipse(80, y, r, 4), liquid);
    // Left streams fall to the basin at row 128. Right streams fall 36 rows from their own rim: to
    // 92 + 36 = 128 from the lower bowl, but only to 62 + 36 = 98 from the upper one, where they
    // end in the lower bowl.
    for (double side : {-1.0, 1.0})
      FillPolygon(p, Rect(80 + side * r - 1.2, y, 80 + side * r + 1.2, side < 0 ? 128 : y + 36), liquid);
  }
  FillPolygon(p, {{77, 62}, {80, 40}, {83, 62}}, liquid);
}

void PaintThrone(SRgbaPicture& p, const SBuildingLook& look)
{
  Steps(p, 24, 136, 4, 7, look.stone);
  // Four steps of 7 rows lie under the seat; the 28 must follow them.
  const double seat = kFoot - 28;
  // Spikes on either side, the back rising to a point, the arms and seat.
  for (double x : {34.0, 126.0, 46.0, 114.0})
  {
    // The outer pair, at 34 and 126, rises 86 rows and the inner pair 64, so the points climb
    // outwards.
    const double h = x < 40 || x > 120 ? 86 : 64;
    FillPolygon(p, {{x - 5, seat}, {x, seat - h}, {x + 5, seat}}, Shade(look.stone, x < 80 ? 1.0 : 0.72));
  }
  relief::FillShaded(p, {{58, seat}, {58, 46}, {80, 14}, {102, 46}, {102, seat}},
                     [&](int x, int y) {
                       return Shade(look.roof, (x < 80 ? 1.1 : 0.8) + 0.04 * (Unit(Hash(x, y, 23)) - 0.5));
                     });
  FillPolygon(p, drawkit::Ellipse(80, 50, 6, 6), look.light);
  Shine(p, 80, 50, 24, look.light, 0.4);
  // The seat goes over the foot of the back, and the arms then go over the ends of the seat, the
  // right one darker.
  FillPolygon(p, Rect(52, seat - 14, 108, seat), Shade(look.roof, 0.9));
  FillPolygon(p, Rect(50, seat - 26, 60, seat), Shade(look.roof, 1.1));
  FillPolygon(p, Rect(100, seat - 26, 110, seat), Shade(look.roof, 0.75));
}

void PaintPit(SRgbaPicture& p, const SBuildingLook& look)
{
  // A gibbet over the pit, the pit's wall, its dark hole and the bones.
  FillPolygon(p, Rect(112, 34, 118, 132), Shade(look.door, 2.5));
  FillPolygon(p, {{60, 34}, {120, 34}, {120, 40}, {60, 40}}, Shade(look.door, 2.5));
  FillPolygon(p, {{112, 54}, {118, 54}, {98, 40}, {92, 40}}, Shade(look.door, 2.2));
  FillPolygon(p, Rect(66, 40, 67.5, 96), kDark);
  FillPolygon(p, drawkit::Ellipse(66.7, 100, 5, 7), Shade(look.stone, 0.8));
  // The wall and its rim are painted after the gibbet and cover the foot of its post, so the post
  // seems to stand behind the pit. The dark hole follows the rim and leaves it as a ring.
  relief::FillRound(p, Rect(18, 116, 142, kFoot), look.stone, 80, 62, 0.08, 29);
  FillPolygon(p, drawkit::Ellipse(80, 116, 62, 14), Shade(look.stone, 1.12));
  FillPolygon(p, drawkit::Ellipse(80, 117, 52, 10), kDark);
  for (int i = 0; i < 9; ++i)
  {
    // The bones lie on the front of the wall between rows 128 and 138. The seed is a constant, so
    // they fall in the same places for every race.
    const double x = 30 + i * 12.5, y = 128 + 10 * Unit(Hash(i, 1, 31));
    FillPolygon(p, Rect(x, y, x + 7, y + 2), SRgb{226, 220, 204});
    FillPolygon(p, drawkit::Ellipse(x, y + 1, 1.8, 1.8), SRgb{226, 220, 204});
  }
}

void PaintCrypt(SRgbaPicture& p, const SBuildingLook& look)
{
  Steps(p, 40, 120, 2, 5, look.stone);
  // The two steps of 5 rows beneath; walls, columns and entrance end here and not at kFoot.
  const double floor = kFoot - 10;
  Block(p, 48, 86, 112, floor, 16, look.stone, 37);
  LongRoof(p, 112, 128, 78, 0, look.roof);
  relief::FillShaded(p, {{44, 88}, {80, 62}, {116, 88}},
                     [&](int x, int) { return Shade(look.stone, x < 80 ? 1.12 : 0.85); });
  // The roof runs back 16 pixels and rises 8, the same as the block's side below it, so wall and
  // roof stay parallel.
  relief::FillShaded(p, {{116, 88}, {80, 62}, {96, 54}, {132, 80}},
                     [&](int, int) { return Shade(look.roof, 0.7); });
  Column(p, 56, 4, 90, floor, look.stone);
  Column(p, 104, 4, 90, floor, look.stone);
  // The entrance is built by hand because it has to end at the raised floor, which Door cannot do.
  FillPolygon(p, Rect(68, 98, 92, floor), look.door);
  FillPolygon(p, drawkit::Ellipse(80, 98, 12, 10), look.door);
  // Urns on either side of the steps.
  for (double x : {30.0, 130.0})
  {
    FillPolygon(p, drawkit::Ellipse(x, kFoot - 9, 6, 8), Shade(look.stone, x < 80 ? 1.0 : 0.8));
    FillPolygon(p, Rect(x - 3, kFoot - 20, x + 3, kFoot - 15), Shade(look.stone, 0.9));
  }
}

void PaintForge(SRgbaPicture& p, const SBuildingLook& look)
{
  Block(p, 124 - 18, 26, 124, 100, 8, look.stone, 41);
  // The cap spans the chimney's face and its side, 106 to 132, with 2 pixels to spare at both
  // ends.
  FillPolygon(p, Rect(104, 22, 134, 27), Shade(look.stone, 1.1));
  // Painted after the chimney, whose wall goes down to row 100, so that hall and roof hide its
  // foot.
  Block(p, 22, 96, 122, kFoot, 16, look.stone, 43);
  LongRoof(p, 20, 124, 96, 20, look.roof);
  Door(p, 56, 22, 26, look, true);
  Window(p, 92, 110, 8, 10, look, true, false);
  // The anvil before the door.
  FillPolygon(p, {{74, kFoot - 12}, {96, kFoot - 12}, {92, kFoot - 8}, {78, kFoot - 8}}, SRgb{60, 60, 66});
  // The anvil follows the glowing door, so it keeps its own dark iron and takes none of the glow.
  FillPolygon(p, Rect(81, kFoot - 8, 89, kFoot), SRgb{48, 48, 54});
}

void PaintBastion(SRgbaPicture& p, const SBuildingLook& look)
{
  for (double x : {30.0, 120.0})
    relief::FillShaded(p, {{x, kFoot}, {x + 10, 70}, {x + 10, kFoot}},
                       [&](int, int) { return Shade(look.stone, x < 80 ? 1.0 : 0.7); });
  Block(p, 40, 54, 120, kFoot, 14, look.stone, 47);
  Merlons(p, 36, 136, 54, look.stone);
  // The eaves lie at row 48, level with the tops of the merlons (54 - 6), so the roof appears to
  // rise from behind the battlements.
  Gable(p, 44, 116, 48, 34, 14, look.roof);
  FillPolygon(p, {{79, 14}, {80, 4}, {81, 14}}, look.trim);
  Door(p, 80, 22, 34, look, true);
  FillPolygon(p, {{76, 76}, {80, 68}, {84, 76}, {80, 84}}, look.trim);
}

void PaintHall(SRgbaPicture& p, const SBuildingLook& look)
{
  Steps(p, 14, 146, 2, 5, look.stone);
  const double floor = kFoot - 10;
  FillPolygon(p, Rect(24, 80, 136, floor), look.door);
  // The glow comes before the columns: only the dark inside is lit, and the columns keep the
  // colour of the stone and stand out against it.
  Shine(p, 80, 110, 40, look.light, 0.3);
  for (int i = 0; i < 5; ++i)
    Column(p, 30 + i * 25, 5, 82, floor, look.stone);
  FillPolygon(p, Rect(18, 72, 142, 82), Shade(look.stone, 1.05));
  // The pediment's foot, at row 73, reaches one row into the beam below it, which closes the seam.
  relief::FillShaded(p, {{16, 73}, {80, 46}, {144, 73}},
                     [&](int x, int) { return Shade(look.roof, x < 80 ? 1.05 : 0.82); });
  FillPolygon(p, drawkit::Ellipse(80, 62, 5, 5), look.light);
}

void PaintGraveyard(SRgbaPicture& p, const SBuildingLook& look)
{
  // The tree comes first so that stones, fence and gate all stand in front of it.
  scenery::DeadTree(p, 122, kFoot - 6, 96, Shade(look.door, 3.0), 53);
  const SRgb stone = look.stone;
  for (int i = 0; i < 6; ++i)
  {
    // Stones alternate between a back row at 118 in a darker tone and a front row at 128. Each is
    // moved right by up to 5 pixels so that they do not look evenly set.
    const double x = 22 + i * 17 + 5 * Unit(Hash(i, 2, 59)), y = 118 + (i % 2) * 10;
    scenery::Gravestone(p, x, y, 13, i % 3 == 1, Shade(stone, 0.9 + 0.1 * (i % 2)));
  }
  // The fence along the front, a lych-gate in its middle.
  const SRgb iron{40, 38, 46};
  FillPolygon(p, Rect(8, kFoot - 14, 152, kFoot - 12), iron);
  // Pickets stand every 7 pixels from 8 to 148. The gate's posts and roof are painted over them,
  // and those between the posts remain as its closed leaf.
  for (double x = 8; x <= 152; x += 7)
    FillPolygon(
        p,
        {{x - 0.8, kFoot}, {x - 0.8, kFoot - 18}, {x, kFoot - 21}, {x + 0.8, kFoot - 18}, {x + 0.8, kFoot}},
        iron);
  FillPolygon(p, Rect(64, kFoot - 40, 68, kFoot), Shade(look.door, 2.6));
  FillPolygon(p, Rect(92, kFoot - 40, 96, kFoot), Shade(look.door, 2.6));
  // The base is 2 rows below the tops of the posts, which end at kFoot - 40, so the roof sits on
  // them without a gap. With no depth it is seen flat from the front.
  Gable(p, 60, 100, kFoot - 38, 14, 0, look.roof);
}

void PaintBarracks(SRgbaPicture& p, const SBuildingLook& look)
{
  Block(p, 12, 92, 148, kFoot, 10, look.stone, 61);
  LongRoof(p, 10, 150, 92, 22, look.roof);
  // Windows stand at 24, 52, 80, 108 and 136, and every other one is lit. The two dark ones are
  // those above the doors.
  for (int i = 0; i < 5; ++i)
    Window(p, 24 + i * 28, 104, 5, 9, look, i % 2 == 0, false);
  Door(p, 52, 12, 20, look, false);
  Door(p, 108, 12, 20, look, false);
  // Shields hung on the wall, a flag on the ridge.
  for (double x : {38.0, 80.0, 122.0})
  {
    FillPolygon(p, drawkit::Ellipse(x, 122, 5, 5), look.trim);
    FillPolygon(p, drawkit::Ellipse(x, 122, 2, 2), Shade(look.trim, 0.6));
  }
  // The ridge is at row 92 - 22 = 70, so the pole's foot is sunk 2 rows into the roof.
  Banner(p, 80, 72, look.trim);
}

void PaintHouse(SRgbaPicture& p, const SBuildingLook& look)
{
  // A tall house under a steep gable, a low wing beside it.
  Block(p, 98, 100, 134, kFoot, 12, look.stone, 67);
  LongRoof(p, 96, 136, 100, 16, look.roof);
  Block(p, 72, 36, 82, 60, 5, look.stone, 69);
  // Has no side of its own, since the wing painted earlier begins at column 98, right where this
  // wall ends. The gable that follows covers the lower part of the chimney.
  Block(p, 38, 64, 98, kFoot, 0, look.stone, 71);
  Gable(p, 36, 100, 66, 40, 0, look.roof);
  Window(p, 54, 80, 6, 10, look, true, false);
  Window(p, 82, 80, 6, 10, look, true, false);
  Window(p, 116, 118, 6, 8, look, false, false);
  Door(p, 68, 12, 22, look, false);
  // Jars of the embalmers at the door.
  for (double x : {36.0, 46.0, 128.0})
  {
    // The jars have a fixed clay colour, unlike most parts, and look the same for every race.
    FillPolygon(p, drawkit::Ellipse(x, kFoot - 8, 4.5, 8), Shade(SRgb{150, 110, 80}, x < 80 ? 1.0 : 0.8));
    FillPolygon(p, Rect(x - 2, kFoot - 18, x + 2, kFoot - 14), SRgb{110, 80, 60});
  }
}

using BuildingPaint = void (*)(SRgbaPicture&, const SBuildingLook&);

// The table that ties a kind's name to its painter; a new painter can be reached only once it has
// a row here. It is built on the first call and shared by later ones.
const std::map<std::string, BuildingPaint>& BuildingKinds()
{
  static const std::map<std::string, BuildingPaint> kinds = {
      {"tower", PaintTower},         {"beacon", PaintBeacon},     {"belfry", PaintBelfry},
      {"keep", PaintKeep},           {"needle", PaintNeedle},     {"rotunda", PaintRotunda},
      {"tribunal", PaintTribunal},   {"gate", PaintGate},         {"fountain", PaintFountain},
      {"throne", PaintThrone},       {"pit", PaintPit},           {"crypt", PaintCrypt},
      {"forge", PaintForge},         {"bastion", PaintBastion},   {"hall", PaintHall},
      {"graveyard", PaintGraveyard}, {"barracks", PaintBarracks}, {"house", PaintHouse}};
  return kinds;
}
}

// Returns false with a reason for a kind that is not in the table, and leaves `out` untouched
// then. On success `out` is replaced by the whole canvas, not trimmed to the building.
bool PaintDrawnBuilding(char race, const std::string& kind, SRgbaPicture& out, std::string& error)
{
  const auto found = BuildingKinds().find(kind);
  if (found == BuildingKinds().end())
  {
    error = "no drawn building \"" + kind + "\"";
    return false;
  }
  SRgbaPicture p = MakePicture(kCanvas, kCanvas);
  // Laid down first, so the building covers the part of the shadow that lies under it.
  GroundShadow(p, kCanvas / 2.0, 62);
  found->second(p, LookOf(race));
  // Has to come last, because the outline follows whatever the painter has drawn.
  out = drawkit::Outlined(p, kDark);
  return true;
}

// The names come in alphabetical order, as the map keeps them, and not in the order in which the
// table lists them.
std::vector<std::string> DrawnBuildingKinds()
{
  std::vector<std::string> kinds;
  for (const auto& [kind, paint] : BuildingKinds())
    kinds.push_back(kind);
  return kinds;
}
