#include "Content/Art/MapClipPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/UnitPainter.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace ink = clipink;

// The screen direction of a facing (0 up, clockwise to 7 up left), the
// map's depth squashing the vertical half.
struct SMapHeading
{
  double x = 0;
  double y = 0;
};

SMapHeading HeadingOf(int facing)
{
  const double angle = facing * ink::kPi / 4;
  return {std::sin(angle), -std::cos(angle) * 0.5};
}

double LoopPhase(const SClipSpec& clip, int frame)
{
  return static_cast<double>(frame) / std::max(1, clip.frames);
}

double MapClipProgress(const SClipSpec& clip, int frame)
{
  return clip.frames > 1 ? static_cast<double>(frame) / (clip.frames - 1) : 1.0;
}

SRgb ShadowInk()
{
  return ArtRamp(kRampShadow).At(0.3);
}

// The still with its legs swung: the rows between the hips and the feet slide
// sideways, more the lower they are, one way for the first half of a stride
// and back for the second.
SRgbaPicture Striding(const SRgbaPicture& still, int facing, double phase)
{
  SRgbaPicture out = MakePicture(still.width, still.height);
  const int hips = kFigureFeet - 10;
  const double side = facing == 0 || facing == 4 ? 1.0 : (facing < 4 ? 2.0 : -2.0);
  const double swing = side * std::sin(2 * ink::kPi * phase);
  for (int y = 0; y < still.height; ++y)
  {
    const double lower = y > hips ? static_cast<double>(y - hips) / (kFigureFeet - hips) : 0.0;
    // The two legs: the left half of the figure swings one way, the right
    // half the other, so that the feet part and meet.
    for (int x = 0; x < still.width; ++x)
    {
      const uint8_t* p = PixelAt(still, x, y);
      if (p[3] < 128)
        continue;
      const int leg = x < still.width / 2 ? 1 : -1;
      const int tx = x + static_cast<int>(std::lround(swing * lower * leg));
      if (tx >= 0 && tx < out.width)
        PutPixel(out, tx, y, {p[0], p[1], p[2]});
    }
  }
  return out;
}

// A bob of 0 or 1 pixel upwards twice a stride: the figure rises between
// its steps.
int Bob(double phase)
{
  return static_cast<int>(std::lround(std::fabs(std::sin(2 * ink::kPi * phase)) * 1.4));
}

void PaintWalk(const SClipSpec& clip, int frame, const SRgbaPicture& still, SRgbaPicture& picture)
{
  const int facing = clip.Number("facing");
  const double phase = LoopPhase(clip, frame);
  const SRgbaPicture legs = Striding(still, facing, phase);
  if (clip.kind == "walkshadow")
  {
    picture = ShadowOf(legs, kFigureFeet, ShadowInk());
    return;
  }
  OverlayPicture(picture, legs, 0, -Bob(phase));
  // Dust kicked up behind the feet as each foot comes down.
  const double step = std::fmod(phase * 2, 1.0);
  if (step < 0.35)
  {
    const SMapHeading heading = HeadingOf(facing);
    const double cx = picture.width / 2.0 - heading.x * (6 + step * 10);
    const double cy = kFigureFeet - heading.y * 6 - step * 3;
    ink::Glow(picture, cx, cy, 2.5 + step * 4, {196, 176, 140}, {140, 120, 96}, 0.9 - step * 2, frame);
  }
}

// The boat's outline: a hull pointed at the bow, seen from the map's
// slant, its deck a little lighter.
void PaintBoatHull(SRgbaPicture& picture, const SMapHeading& heading, double cx, double cy)
{
  const double ux = heading.x, uy = heading.y;
  const double px = -uy * 2, py = ux * 0.5; // across the hull, squashed like the map
  const drawkit::SPolygon hull = {{cx + ux * 18, cy + uy * 18},
                                  {cx + ux * 6 + px * 8, cy + uy * 6 + py * 8},
                                  {cx - ux * 14 + px * 7, cy - uy * 14 + py * 7},
                                  {cx - ux * 16, cy - uy * 16},
                                  {cx - ux * 14 - px * 7, cy - uy * 14 - py * 7},
                                  {cx + ux * 6 - px * 8, cy + uy * 6 - py * 8}};
  drawkit::FillPolygon(picture, hull, ArtRamp(kRampDeadWood).At(0.35));
  drawkit::FillPolygon(picture, drawkit::Placed(hull, cx * 0.3, (cy - 2) * 0.3, 0.7),
                       ArtRamp(kRampDeadWood).At(0.65));
}

void PaintBoat(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const int facing = clip.Number("facing");
  const double phase = LoopPhase(clip, frame);
  const SMapHeading heading = HeadingOf(facing);
  const double rock = std::sin(2 * ink::kPi * phase);
  const double cx = picture.width / 2.0, cy = kFigureFeet - 4 + rock * 0.8;
  SRgbaPicture boat = MakePicture(picture.width, picture.height);
  PaintBoatHull(boat, heading, cx, cy);
  // The mast and a sail of the race's colour that fills and slackens.
  const std::string race = clip.Text("race", "N");
  const SRgb sail = RaceColour(RaceIndexOf(race.empty() ? 'N' : race[0]));
  ink::FillRect(boat, static_cast<int>(cx), static_cast<int>(cy - 30), static_cast<int>(cx) + 2,
                static_cast<int>(cy), ArtRamp(kRampDeadWood).At(0.5));
  const double belly = 3 + 1.5 * std::sin(2 * ink::kPi * phase + 1);
  const double lean = rock * 1.5;
  for (int y = 0; y < 18; ++y)
  {
    const double bulge = belly * std::sin(ink::kPi * y / 18.0);
    const int left = static_cast<int>(cx - 9 - bulge + lean),
              right = static_cast<int>(cx + 11 + bulge + lean);
    for (int x = left; x <= right; ++x)
    {
      const double light = 0.8 + 0.3 * std::sin((x - left) * 0.4);
      ink::FillRect(boat, x, static_cast<int>(cy - 28 + y), x + 1, static_cast<int>(cy - 27 + y),
                    ink::Scaled(sail, light));
    }
  }
  if (clip.kind == "boatshadow")
  {
    // The wake: a dark streak behind the stern, longer as the boat pulls.
    picture = ShadowOf(boat, kFigureFeet, ShadowInk());
    for (int i = 0; i < 6; ++i)
      ink::FillEllipse(picture, cx - heading.x * (12 + i * 3), kFigureFeet - 1 - heading.y * (12 + i * 3),
                       2.5 - i * 0.3, 1.2, ShadowInk());
    return;
  }
  OverlayPicture(picture, boat, 0, 0);
  // Ripples running along the waterline.
  for (int i = 0; i < 10; ++i)
  {
    const double along = std::fmod(i / 10.0 + phase, 1.0);
    const int x = static_cast<int>(cx - 20 + along * 40);
    const int y = static_cast<int>(cy + 3 + ((i % 3) - 1));
    ink::FillRect(picture, x, y, x + 3, y + 1, {150, 190, 220});
  }
}

// A warrior's outline standing on (0, 0), leaning by `tilt` radians.
drawkit::SPolygon FallenShape(double cx, double feet, double tilt)
{
  const drawkit::SPolygon body = {{-5, 0},  {-4, -14}, {-7, -22}, {-3, -28}, {-3, -32},
                                  {3, -32}, {3, -28},  {7, -22},  {4, -14},  {5, 0}};
  drawkit::SPolygon out;
  for (const drawkit::SPoint& p : body)
    out.push_back({cx + p.x * std::cos(tilt) - p.y * std::sin(tilt),
                   feet + p.x * std::sin(tilt) * 0.5 + p.y * std::cos(tilt)});
  return out;
}

void PaintDeath(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const double t = MapClipProgress(clip, frame);
  const double cx = picture.width / 2.0;
  // The warrior topples over two thirds of the clip, then fades to dust.
  const double fall = std::min(1.0, t / 0.6);
  const double tilt = fall * fall * ink::kPi / 2 * 0.95;
  SRgbaPicture body = MakePicture(picture.width, picture.height);
  drawkit::FillPolygon(body, FallenShape(cx - 4, kFigureFeet, tilt), {120, 40, 36});
  drawkit::FillPolygon(body, FallenShape(cx - 4, kFigureFeet - 1, tilt), {150, 56, 48});
  const double fade = t < 0.6 ? 0.0 : (t - 0.6) / 0.4;
  for (int y = 0; y < body.height; ++y)
    for (int x = 0; x < body.width; ++x)
      if (PixelAt(body, x, y)[3] >= 128 && ink::ClipHash(x, y, 77) >= fade)
        PutPixel(picture, x, y, ink::GetPixel(body, x, y));
  // Dust thrown up where it lands.
  if (t > 0.4)
    for (int i = 0; i < 8; ++i)
    {
      const double rise = (t - 0.4) * 14 * (0.5 + ink::ClipHash(i, 1, 3));
      ink::Glow(picture, cx - 14 + i * 4, kFigureFeet - rise, 3, {200, 184, 150}, {150, 130, 104},
                1.0 - t * 0.7, frame * 8 + i);
    }
}

void PaintSummonDeath(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const double t = MapClipProgress(clip, frame);
  const double cx = picture.width / 2.0, cy = kFigureFeet - 14;
  for (int i = 0; i < 24; ++i)
  {
    // Motes spiral out from the creature and rise as they thin.
    const double angle = i * 2 * ink::kPi / 24 + t * 5;
    const double radius = 3 + t * 20 * (0.6 + 0.4 * ink::ClipHash(i, 2, 5));
    const double x = cx + std::cos(angle) * radius, y = cy + std::sin(angle) * radius * 0.6 - t * 10;
    if (ink::ClipHash(i, 3, 5) > t * 0.9)
      ink::FillEllipse(picture, x, y, 1.3, 1.3, ink::Mix({240, 220, 255}, {150, 90, 220}, t));
  }
  // The flash as the creature leaves, where the stack's pictures go.
  const double flash = 1.0 - std::fabs(t - 0.65) * 5;
  ink::Glow(picture, cx, cy, 14 * std::max(0.0, flash), {255, 250, 255}, {170, 120, 240}, flash, frame);
}

void PaintDust(SRgbaPicture& picture, double t, int frame)
{
  for (int i = 0; i < 7; ++i)
  {
    const double x = picture.width * (0.2 + 0.1 * i) + std::sin(t * 6 + i) * 3;
    const double y = picture.height * 0.78 - t * 6 * ink::ClipHash(i, 4, 9);
    ink::Glow(picture, x, y, 5 + 3 * ink::ClipHash(i, 5, 9), {190, 170, 130}, {130, 112, 86}, 0.9 - 0.4 * t,
              frame * 7 + i);
  }
}

void PaintBlade(SRgbaPicture& picture, double cx, double cy, double angle, bool hilt)
{
  const double dx = std::sin(angle), dy = -std::cos(angle);
  ink::Stroke(picture, cx, cy, cx + dx * 24, cy + dy * 24, 2.4, {206, 210, 220});
  ink::Stroke(picture, cx + dx * 2, cy + dy * 2, cx + dx * 22, cy + dy * 22, 0.8, {250, 250, 255});
  if (hilt)
  {
    ink::Stroke(picture, cx - dy * 5, cy + dx * 5, cx + dy * 5, cy - dx * 5, 2, {210, 160, 60});
    ink::Stroke(picture, cx, cy, cx - dx * 6, cy - dy * 6, 2.2, {110, 70, 36});
  }
}

void PaintBattle(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const double t = MapClipProgress(clip, frame);
  PaintDust(picture, t, frame);
  // Two blades swing in and cross four times, sparks flying at each clash.
  const double swing = std::fabs(std::sin(t * 4 * ink::kPi));
  const double w = picture.width, h = picture.height;
  PaintBlade(picture, w * 0.3, h * 0.72, 0.15 + 0.55 * swing, true);
  PaintBlade(picture, w * 0.7, h * 0.72, -0.15 - 0.55 * swing, true);
  if (swing < 0.35)
    for (int i = 0; i < 10; ++i)
    {
      const double angle = i * 2 * ink::kPi / 10 + frame;
      const double reach = 4 + (0.35 - swing) * 30;
      ink::FillEllipse(picture, w / 2 + std::cos(angle) * reach, h * 0.38 + std::sin(angle) * reach * 0.7,
                       1.1, 1.1, {255, 220, 110});
    }
}

void PaintNoble(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const double t = MapClipProgress(clip, frame);
  const double w = picture.width, h = picture.height;
  // The hood, dark against the map, and the dagger drawn from it.
  drawkit::FillPolygon(picture,
                       {{w * 0.3, h * 0.85},
                        {w * 0.36, h * 0.3},
                        {w * 0.5, h * 0.18},
                        {w * 0.64, h * 0.3},
                        {w * 0.7, h * 0.85}},
                       {44, 36, 52});
  ink::FillEllipse(picture, w * 0.5, h * 0.36, w * 0.08, h * 0.06, {14, 10, 18});
  const double draw = std::min(1.0, t * 1.6);
  PaintBlade(picture, w * 0.62, h * 0.7, 0.9 - draw * 0.5, true);
  // A glint runs along the blade; coins wink around the hood.
  const double glint = std::fmod(t * 2, 1.0);
  ink::Glow(picture, w * 0.62 + std::sin(0.9 - draw * 0.5) * 22 * glint,
            h * 0.7 - std::cos(0.9 - draw * 0.5) * 22 * glint, 3, {255, 255, 240}, {240, 220, 150}, 1.0,
            frame);
  for (int i = 0; i < 6; ++i)
    if (std::sin(t * 8 + i * 1.7) > 0.3)
      ink::FillEllipse(picture, w * (0.15 + 0.14 * i), h * (0.12 + 0.1 * (i % 3)), 1.6, 1.6, {240, 200, 70});
}

// The colours of a crystal of mana, by the name its clip gives.
SRgb CrystalColour(const std::string& colour)
{
  if (colour == "red")
    return {206, 44, 40};
  if (colour == "orange")
    return {236, 132, 38};
  if (colour == "yellow")
    return {240, 218, 64};
  return {232, 234, 246};
}

// A cut stone standing on its point: a lit and a shaded facet, a dark rim,
// a light pulsing inside and a glint running up its edge.
void PaintCrystal(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const double phase = LoopPhase(clip, frame);
  const double w = picture.width, h = picture.height;
  const double cx = w / 2, cy = h / 2, rx = w * 0.4, ry = h * 0.46;
  const SRgb colour = CrystalColour(clip.Text("colour"));
  const SRgb dark = ink::Scaled(colour, 0.35);
  drawkit::FillPolygon(picture, {{cx, cy - ry}, {cx, cy + ry}, {cx - rx, cy}},
                       ink::Mix(colour, {255, 255, 255}, 0.3));
  drawkit::FillPolygon(picture, {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}}, ink::Scaled(colour, 0.7));
  const double pulse = 0.5 + 0.5 * std::sin(2 * ink::kPi * phase);
  ink::Glow(picture, cx, cy, rx * (0.4 + 0.3 * pulse), ink::Mix(colour, {255, 255, 255}, 0.7), colour, 0.8,
            frame);
  const drawkit::SPoint rim[] = {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}};
  for (int i = 0; i < 4; ++i)
    ink::Stroke(picture, rim[i].x, rim[i].y, rim[(i + 1) % 4].x, rim[(i + 1) % 4].y, 1.0, dark);
  const double up = 1.0 - phase;
  ink::Glow(picture, cx - rx * up, cy - ry * (1.0 - up), 2.0, {255, 255, 250}, {250, 246, 220}, 1.0, frame);
}
}

bool IsMapClipKind(const std::string& kind)
{
  static const char* const kinds[] = {"walk",        "walkshadow", "boat",  "boatshadow", "death",
                                      "summondeath", "battle",     "noble", "crystal"};
  return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

bool PaintMapClipFrame(const SClipSpec& clip, int frame, const SRgbaPicture& still, SRgbaPicture& picture,
                       std::string& reason)
{
  picture = MakePicture(clip.width, clip.height);
  if (clip.kind == "walk" || clip.kind == "walkshadow")
  {
    if (still.width != clip.width || still.height != clip.height)
    {
      reason = clip.name + ": its still " + clip.Text("still") + " is " + std::to_string(still.width) +
               " x " + std::to_string(still.height) + ", not " + std::to_string(clip.width) + " x " +
               std::to_string(clip.height);
      return false;
    }
    PaintWalk(clip, frame, still, picture);
  }
  else if (clip.kind == "boat" || clip.kind == "boatshadow")
    PaintBoat(clip, frame, picture);
  else if (clip.kind == "death")
    PaintDeath(clip, frame, picture);
  else if (clip.kind == "summondeath")
    PaintSummonDeath(clip, frame, picture);
  else if (clip.kind == "battle")
    PaintBattle(clip, frame, picture);
  else if (clip.kind == "noble")
    PaintNoble(clip, frame, picture);
  else if (clip.kind == "crystal")
    PaintCrystal(clip, frame, picture);
  else
  {
    reason = clip.name + ": unknown kind '" + clip.kind + "'";
    return false;
  }
  return true;
}
