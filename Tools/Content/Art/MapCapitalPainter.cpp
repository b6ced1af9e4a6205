#include "Content/Art/MapCapitalPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>

namespace
{
using drawkit::FillPolygon;
using drawkit::Rect;
using tileshapes::Mix;
using tileshapes::Shade;

// A capital's footprint is five cells: the picture is 280 x 280, the
// footprint's diamond 256 x 128 round the centre.
constexpr int kKeepCells = 5;
constexpr int kKeepCellWidth = 56;
constexpr int kKeepRise = 70;
constexpr double kKeepHalfWidth = 118, kKeepHalfHeight = 59;
const SRgb kKeepDark{20, 18, 16};

// How a tower ends at the top.
enum class KeepTop
{
  Battlements, // flat, with merlons
  Cone,        // a round roof in the roof colour
  Needle,      // a spire of stone many times as high as it is wide
  Spire,       // a steep roof in the roof colour
  Cap          // a low pyramid in the roof colour
};

// How a wall ends at the top.
enum class KeepCrest
{
  Battlements,
  Spikes,
  Broken // merlons missing here and there, the wall's top worn down
};

struct SKeepLook
{
  SRgb stone;
  SRgb roof;
  KeepCrest crest = KeepCrest::Battlements;
};

SRgbaPicture KeepCanvas()
{
  const int half = kKeepCells * 28 / 2 + kKeepRise;
  return MakePicture(kKeepCells * kKeepCellWidth, half * 2);
}

// The footprint's ground: a diamond, lighter towards the top.
void KeepGround(SRgbaPicture& p, const SRgb& ground)
{
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  FillPolygon(p, {{cx, cy - 65}, {cx + 130, cy}, {cx, cy + 65}, {cx - 130, cy}}, Shade(ground, 0.7));
  FillPolygon(p, {{cx, cy - 63}, {cx + 126, cy}, {cx, cy + 63}, {cx - 126, cy}}, ground);
}

// A tower's body from `left` to `right` standing on `foot`, `height` high:
// round bodies are shaded across like a cylinder, square ones lit on the
// left face.
void KeepBody(SRgbaPicture& p, double left, double right, double foot, double height, const SRgb& stone,
              bool round)
{
  const double top = foot - height;
  FillPolygon(p, Rect(left - 1, top - 1, right + 1, foot + 1), kKeepDark);
  if (!round)
  {
    const double middle = (left + right) / 2;
    FillPolygon(p, Rect(left, top, middle, foot), Shade(stone, 1.05));
    FillPolygon(p, Rect(middle, top, right, foot), Shade(stone, 0.78));
    return;
  }
  for (int x = static_cast<int>(std::ceil(left)); x < static_cast<int>(right); ++x)
  {
    const double t = (x + 0.5 - left) / (right - left); // 0..1 across
    const double light = 0.72 + 0.4 * std::sin(t * 3.14159) - 0.18 * t;
    drawkit::FillRect(p, x, static_cast<int>(top), x + 1, static_cast<int>(foot), Shade(stone, light));
  }
}

// A pointed roof over the body from `left` to `right` whose top is `top`,
// rising `rise` above it, lit on the left; `eave` its overhang.
void KeepRoof(SRgbaPicture& p, double left, double right, double top, double rise, double eave,
              const SRgb& colour)
{
  const double x = (left + right) / 2;
  FillPolygon(p, {{left - eave - 1, top + 1}, {x, top - rise - 1}, {right + eave + 1, top + 1}}, kKeepDark);
  FillPolygon(p, {{left - eave, top}, {x, top - rise + 1}, {x, top}}, Shade(colour, 1.12));
  FillPolygon(p, {{x, top - rise + 1}, {right + eave, top}, {x, top}}, Shade(colour, 0.8));
}

// The tower's top over a body from `left` to `right` whose top is `top`.
void KeepTowerTop(SRgbaPicture& p, double left, double right, double top, KeepTop kind, const SKeepLook& look)
{
  const double x = (left + right) / 2, width = right - left;
  switch (kind)
  {
  case KeepTop::Battlements:
    for (double bx = left; bx < right - 2; bx += 6)
    {
      FillPolygon(p, Rect(bx - 1, top - 5, bx + 4.5, top), kKeepDark);
      FillPolygon(p, Rect(bx, top - 4, bx + 3.5, top), Shade(look.stone, 0.95));
    }
    return;
  case KeepTop::Cone:
    KeepRoof(p, left, right, top, width * 1.1, 3, look.roof);
    return;
  case KeepTop::Needle:
    // A spire of the walls' own stone, its tip in the roof colour.
    KeepRoof(p, left, right, top, width * 2.6, 0, look.stone);
    FillPolygon(
        p, {{x - 1.6, top - width * 2.6 + 12}, {x, top - width * 2.6 + 1}, {x + 1.6, top - width * 2.6 + 12}},
        look.roof);
    return;
  case KeepTop::Spire:
    KeepRoof(p, left, right, top, width * 1.9, 2, look.roof);
    return;
  case KeepTop::Cap:
    KeepRoof(p, left, right, top, width * 0.55, 2, look.roof);
    return;
  }
}

void KeepTower(SRgbaPicture& p, double x, double foot, double width, double height, bool round, KeepTop top,
               const SKeepLook& look)
{
  const double left = x - width / 2, right = x + width / 2;
  KeepBody(p, left, right, foot, height, look.stone, round);
  // A window slit two thirds up.
  FillPolygon(p, Rect(x - 1.5, foot - height * 0.7, x + 1.5, foot - height * 0.7 + 7), kKeepDark);
  KeepTowerTop(p, left, right, foot - height, top, look);
}

// A stretch of wall from (x0, y0) to (x1, y1) along the ground, `height`
// high, crowned as the look says.
void KeepWall(SRgbaPicture& p, double x0, double y0, double x1, double y1, double height, double shade,
              const SKeepLook& look)
{
  FillPolygon(p, {{x0, y0 + 1}, {x1, y1 + 1}, {x1, y1 - height - 1}, {x0, y0 - height - 1}}, kKeepDark);
  FillPolygon(p, {{x0, y0}, {x1, y1}, {x1, y1 - height}, {x0, y0 - height}}, Shade(look.stone, shade));
  const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 7);
  for (int i = 0; i < steps; i += 2)
  {
    const double t0 = static_cast<double>(i) / steps, t1 = (i + 1.0) / steps;
    const double ax = x0 + (x1 - x0) * t0, ay = y0 + (y1 - y0) * t0 - height;
    const double bx = x0 + (x1 - x0) * t1, by = y0 + (y1 - y0) * t1 - height;
    const SRgb top = Shade(look.stone, shade * 0.95);
    if (look.crest == KeepCrest::Spikes)
      FillPolygon(p, {{ax, ay}, {bx, by}, {(ax + bx) / 2, (ay + by) / 2 - 9}},
                  Shade(look.stone, shade * 1.2));
    else if (look.crest == KeepCrest::Broken && (i / 2) % 3 == 1)
      // A gap where the merlons fell, and a notch worn into the wall.
      FillPolygon(p, {{ax, ay}, {bx, by}, {bx, by + 3}, {ax, ay + 5}}, Shade(look.stone, shade * 0.55));
    else
      FillPolygon(p, {{ax, ay}, {bx, by}, {bx, by - 4}, {ax, ay - 4}}, top);
  }
}

// The four walls of the footprint's diamond: the two behind, then whatever
// `inner` draws in the yard, then the two in front.
template <typename Inner> void KeepWalls(SRgbaPicture& p, double height, const SKeepLook& look, Inner inner)
{
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  KeepWall(p, cx - kKeepHalfWidth, cy, cx, cy - kKeepHalfHeight, height, 0.85, look);
  KeepWall(p, cx, cy - kKeepHalfHeight, cx + kKeepHalfWidth, cy, height, 0.7, look);
  inner();
  KeepWall(p, cx - kKeepHalfWidth, cy, cx, cy + kKeepHalfHeight, height, 1.0, look);
  KeepWall(p, cx, cy + kKeepHalfHeight, cx + kKeepHalfWidth, cy, height, 0.78, look);
}

// An arched doorway `width` wide whose sill is at (x, foot).
void KeepArch(SRgbaPicture& p, double x, double foot, double width, double height, const SRgb& frame,
              const SRgb& inside)
{
  const double half = width / 2;
  drawkit::FillPolygons(p,
                        {Rect(x - half - 2, foot - height, x + half + 2, foot),
                         drawkit::Ellipse(x, foot - height, half + 2, half + 2)},
                        frame);
  drawkit::FillPolygons(
      p, {Rect(x - half, foot - height, x + half, foot), drawkit::Ellipse(x, foot - height, half, half)},
      inside);
}

// A banner on a pole whose foot is (x, y).
void KeepBanner(SRgbaPicture& p, double x, double y, const SRgb& colour)
{
  FillPolygon(p, Rect(x - 0.5, y - 16, x + 0.8, y), kKeepDark);
  FillPolygon(p, {{x + 1, y - 16}, {x + 16, y - 12}, {x + 1, y - 8}}, colour);
}

// The Crown: limestone walls, round towers with blue cones, a gatehouse of
// two round towers over the gate, a tall round keep with its banner.
SRgbaPicture CrownCapital()
{
  SRgbaPicture p = KeepCanvas();
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  const SKeepLook look{{214, 204, 176}, RaceColour(0), KeepCrest::Battlements};
  KeepGround(p, {128, 134, 96});
  KeepWalls(p, 24, look,
            [&]
            {
              KeepTower(p, cx, cy - kKeepHalfHeight, 22, 46, true, KeepTop::Cone, look);
              KeepTower(p, cx - 30, cy - 10, 24, 70, true, KeepTop::Cone, look);
              KeepTower(p, cx + 30, cy - 10, 24, 70, true, KeepTop::Cone, look);
              KeepTower(p, cx, cy - 2, 36, 84, true, KeepTop::Cone, look);
              KeepBanner(p, cx, cy - 86 - 36 * 1.1 + 2, RaceColour(0));
            });
  KeepTower(p, cx - kKeepHalfWidth + 6, cy, 22, 48, true, KeepTop::Cone, look);
  KeepTower(p, cx + kKeepHalfWidth - 6, cy, 22, 48, true, KeepTop::Cone, look);
  // The gatehouse over the front corner.
  KeepTower(p, cx - 16, cy + kKeepHalfHeight + 2, 18, 46, true, KeepTop::Cone, look);
  KeepTower(p, cx + 16, cy + kKeepHalfHeight + 2, 18, 46, true, KeepTop::Cone, look);
  FillPolygon(p, Rect(cx - 8, cy + kKeepHalfHeight - 34, cx + 8, cy + kKeepHalfHeight - 24), look.stone);
  KeepArch(p, cx, cy + kKeepHalfHeight + 2, 14, 14, kKeepDark, {86, 60, 36});
  return p;
}

// The Holds: a crag with snow on its shoulders fills the yard, a hall gate
// of forge light cut into it between square bastions with gilded caps and
// runes; the walls are low and dark.
SRgbaPicture HoldsCapital()
{
  SRgbaPicture p = KeepCanvas();
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  const SKeepLook look{{120, 112, 104}, {214, 158, 44}, KeepCrest::Battlements};
  const SRgb rock{112, 100, 88};
  KeepGround(p, {104, 98, 88});
  KeepWalls(p, 18, look,
            [&]
            {
              // The crag: two shoulders and a peak, lit from the left.
              const drawkit::SPolygon crag = {{cx - 104, cy + 4}, {cx - 70, cy - 70},  {cx - 40, cy - 88},
                                              {cx - 6, cy - 132}, {cx + 30, cy - 100}, {cx + 62, cy - 84},
                                              {cx + 104, cy + 4}};
              FillPolygon(p, drawkit::Placed(crag, 0, 1, 1.0), kKeepDark);
              FillPolygon(p, crag, Shade(rock, 0.75));
              FillPolygon(p,
                          {{cx - 104, cy + 3},
                           {cx - 70, cy - 69},
                           {cx - 40, cy - 87},
                           {cx - 6, cy - 131},
                           {cx - 6, cy + 3}},
                          Shade(rock, 1.05));
              FillPolygon(p,
                          {{cx - 20, cy - 113}, {cx - 6, cy - 131}, {cx + 12, cy - 114}, {cx - 4, cy - 118}},
                          {236, 236, 240});
              FillPolygon(p, {{cx - 76, cy - 61}, {cx - 70, cy - 69}, {cx - 56, cy - 77}, {cx - 64, cy - 66}},
                          {236, 236, 240});
              // Ledges across the rock faces.
              const double ledges[][4] = {{-88, -18, -52, -26},
                                          {-66, -52, -30, -60},
                                          {-44, -86, -16, -96},
                                          {52, -44, 84, -36},
                                          {20, -80, 46, -72}};
              for (const auto& l : ledges)
                FillPolygon(p,
                            {{cx + l[0], cy + l[1]},
                             {cx + l[2], cy + l[3]},
                             {cx + l[2], cy + l[3] + 2},
                             {cx + l[0], cy + l[1] + 2}},
                            Shade(rock, 0.55));
              // The bastions and the gate between them.
              KeepTower(p, cx - 34, cy + 2, 26, 62, false, KeepTop::Cap, look);
              KeepTower(p, cx + 34, cy + 2, 26, 62, false, KeepTop::Cap, look);
              FillPolygon(p, Rect(cx - 22, cy - 58, cx + 22, cy + 2), Shade(look.stone, 0.9));
              KeepArch(p, cx, cy + 2, 26, 30, kKeepDark, {236, 128, 40});
              FillPolygon(p, Rect(cx - 9, cy - 22, cx + 9, cy + 2), {252, 196, 80});
              // Runes on the bastions: short gold strokes.
              for (const double bx : {cx - 34.0, cx + 34.0})
                for (int k = 0; k < 3; ++k)
                {
                  const double y = cy - 44 + k * 12;
                  FillPolygon(p, {{bx - 4, y}, {bx + 4, y + 6}, {bx + 5, y + 5}, {bx - 3, y - 1}}, look.roof);
                  FillPolygon(p, Rect(bx - 0.8, y - 1, bx + 0.8, y + 7), look.roof);
                }
            });
  KeepTower(p, cx - kKeepHalfWidth + 8, cy, 24, 40, false, KeepTop::Cap, look);
  KeepTower(p, cx + kKeepHalfWidth - 8, cy, 24, 40, false, KeepTop::Cap, look);
  KeepTower(p, cx, cy + kKeepHalfHeight + 2, 26, 42, false, KeepTop::Cap, look);
  return p;
}

// The Covenant: walls of dark glass crowned with spikes, needle spires with
// ember tips, windows and cracks in the ash glowing.
SRgbaPicture CovenantCapital()
{
  SRgbaPicture p = KeepCanvas();
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  const SRgb ember{244, 112, 36};
  const SKeepLook look{{58, 48, 62}, ember, KeepCrest::Spikes};
  KeepGround(p, {66, 58, 56});
  // Glowing cracks in the ash of the yard.
  for (int k = 0; k < 5; ++k)
  {
    const double x = cx - 80 + k * 40, y = cy - 20 + (k % 2) * 30;
    FillPolygon(p, {{x - 12, y}, {x, y - 2}, {x + 14, y + 3}, {x, y + 1}}, ember);
  }
  KeepWalls(p, 26, look,
            [&]
            {
              KeepTower(p, cx, cy - kKeepHalfHeight, 14, 36, false, KeepTop::Needle, look);
              KeepTower(p, cx - 34, cy - 12, 14, 76, false, KeepTop::Needle, look);
              KeepTower(p, cx + 34, cy - 12, 14, 76, false, KeepTop::Needle, look);
              KeepTower(p, cx - 12, cy, 16, 88, false, KeepTop::Needle, look);
              KeepTower(p, cx + 12, cy, 16, 88, false, KeepTop::Needle, look);
              // The hall between the two great spires, its windows aglow.
              FillPolygon(p, Rect(cx - 5, cy - 70, cx + 5, cy), Shade(look.stone, 0.9));
              for (int k = 0; k < 3; ++k)
                FillPolygon(p, Rect(cx - 2, cy - 62 + k * 18, cx + 2, cy - 54 + k * 18), ember);
            });
  KeepTower(p, cx - kKeepHalfWidth + 6, cy, 12, 58, false, KeepTop::Needle, look);
  KeepTower(p, cx + kKeepHalfWidth - 6, cy, 12, 58, false, KeepTop::Needle, look);
  KeepTower(p, cx, cy + kKeepHalfHeight + 2, 14, 56, false, KeepTop::Needle, look);
  // A sheen on the glass of the front walls.
  FillPolygon(p, {{cx - 90, cy + 6}, {cx - 84, cy + 9}, {cx - 84, cy - 10}, {cx - 90, cy - 13}},
              {120, 104, 132});
  FillPolygon(p, {{cx + 60, cy + 24}, {cx + 66, cy + 21}, {cx + 66, cy + 2}, {cx + 60, cy + 5}},
              {120, 104, 132});
  return p;
}

// The Court: bone-grey walls worn and broken, steep pointed towers with
// violet slate, a crypt door under a pale gable, gravestones in the yard.
SRgbaPicture CourtCapital()
{
  SRgbaPicture p = KeepCanvas();
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  const SKeepLook look{{190, 184, 166}, Mix(RaceColour(3), {60, 56, 70}, 0.35), KeepCrest::Broken};
  KeepGround(p, {92, 90, 96});
  KeepWalls(p, 24, look,
            [&]
            {
              KeepTower(p, cx - 44, cy - 28, 20, 50, true, KeepTop::Spire, look);
              KeepTower(p, cx + 44, cy - 28, 20, 50, true, KeepTop::Spire, look);
              // Gravestones before the crypt.
              for (int k = 0; k < 4; ++k)
              {
                const double x = cx - 60 + k * 40, y = cy + 8 + (k % 2) * 6;
                KeepArch(p, x, y, 7, 6, kKeepDark, Shade(look.stone, 0.85));
              }
              // The crypt: a gabled house of bone stone over a dark door.
              FillPolygon(p, Rect(cx - 25, cy - 46, cx + 25, cy + 1), kKeepDark);
              FillPolygon(p, Rect(cx - 24, cy - 45, cx, cy), Shade(look.stone, 1.0));
              FillPolygon(p, Rect(cx, cy - 45, cx + 24, cy), Shade(look.stone, 0.78));
              FillPolygon(p, {{cx - 30, cy - 44}, {cx, cy - 76}, {cx + 30, cy - 44}}, kKeepDark);
              FillPolygon(p, {{cx - 27, cy - 45}, {cx, cy - 73}, {cx + 27, cy - 45}}, Shade(look.stone, 0.9));
              KeepArch(p, cx, cy, 16, 22, Shade(look.stone, 0.6), {24, 20, 30});
              // The tall bell tower behind the crypt, its slate steep and dark.
              KeepTower(p, cx, cy - 48, 18, 40, false, KeepTop::Spire, look);
            });
  KeepTower(p, cx - kKeepHalfWidth + 6, cy, 20, 44, true, KeepTop::Spire, look);
  KeepTower(p, cx + kKeepHalfWidth - 6, cy, 20, 36, true, KeepTop::Spire, look);
  KeepTower(p, cx, cy + kKeepHalfHeight + 2, 22, 40, true, KeepTop::Battlements, look);
  // A breach in the front wall, rubble at its foot.
  FillPolygon(p, {{cx - 70, cy + 24}, {cx - 58, cy + 30}, {cx - 58, cy + 18}, {cx - 70, cy + 10}},
              Shade(look.stone, 0.45));
  for (int k = 0; k < 4; ++k)
    FillPolygon(p, drawkit::Ellipse(cx - 72 + k * 5, cy + 28 + (k % 2) * 2, 3, 2), Shade(look.stone, 0.7));
  return p;
}
}

SRgbaPicture PaintMapCapital(int race)
{
  switch (race)
  {
  case 0:
    return CrownCapital();
  case 1:
    return HoldsCapital();
  case 2:
    return CovenantCapital();
  default:
    return CourtCapital();
  }
}
