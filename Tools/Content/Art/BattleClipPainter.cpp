/*
 * Paints single frames of the battle clips. PaintBattleClipFrame starts from a transparent
 * picture, lets the clip's kind choose one painter and mirrors the result for side D, so the
 * painters are written with the foe on the right. No painter keeps state between frames: each
 * works out its drawing from the frame number, the clip's settings and ClipHash, so frames may be
 * painted in any order. Strikes, spells and impacts are timed around the shared impact frame,
 * which is what makes separate clips meet on the same blow; the other kinds follow their own
 * course.
 */
#include "Content/Art/BattleClipPainter.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// The frame on which blows land and targets react.
constexpr int kBattleImpactFrame = 8;
// These are compared with the clip's "class" and "reach" numbers, so they must agree with the clip
// list. A reach other than 1 or 2, such as the default 3, is treated as a blow at close quarters.
constexpr int kClassDamage = 3;
constexpr int kClassDrain = 4;
constexpr int kClassHeal = 5;
constexpr int kReachAll = 1;
constexpr int kReachAny = 2;

// Holds the clip by reference, so it must not outlive the clip; it is made anew for each painted
// frame. A clip of one frame reports progress 1, its finished state, which also avoids dividing by
// zero.
struct SBattleFrame
{
  const SClipSpec& clip;
  int frame;
  int Width() const { return clip.width; }
  int Height() const { return clip.height; }
  // 0 at the first frame, 1 at the last.
  double Progress() const { return clip.frames > 1 ? static_cast<double>(frame) / (clip.frames - 1) : 1.0; }
  // Frames from the impact: negative before it.
  int FromImpact() const { return frame - kBattleImpactFrame; }
};

// The bright core and the deep rim of an attack source's light.
struct SBattleTone
{
  SRgb core;
  SRgb rim;
};

// The healing class wins over the source, so healing looks the same whatever its source. Source
// numbers without a case get the pale default.
SBattleTone BattleToneOf(int source, int attackClass)
{
  if (attackClass == kClassHeal)
    return {{250, 240, 150}, {90, 190, 80}};
  switch (source)
  {
  case 2:
    return {{235, 170, 250}, {120, 50, 170}};
  case 3:
    return {{250, 240, 150}, {90, 190, 80}};
  case 4:
    return {{170, 220, 140}, {60, 30, 80}};
  case 5:
    return {{255, 230, 110}, {220, 70, 20}};
  case 6:
    return {{190, 225, 255}, {30, 90, 200}};
  case 7:
    return {{255, 255, 210}, {130, 190, 250}};
  case 8:
    return {{215, 185, 110}, {100, 70, 35}};
  default:
    return {{245, 245, 235}, {140, 150, 170}};
  }
}

// A pixel that shows with the given density: clips hold no half-covered
// pixels, so soft light is drawn as a scatter.
void BattleDot(SRgbaPicture& picture, int x, int y, const SRgb& colour, double density, int seed)
{
  // The choice hangs on position and seed. Passing the frame number as the seed makes the light
  // flicker, while a constant seed, as in the stone clips, keeps the dots still from frame to
  // frame.
  if (density > 0 && clipink::ClipHash(x, y, seed) < density)
    PutPixel(picture, x, y, colour);
}

// A soft spot in the tone's light.
void BattleSpot(SRgbaPicture& picture, double cx, double cy, double radius, const SBattleTone& tone,
                double strength, int seed)
{
  clipink::Glow(picture, cx, cy, radius, tone.core, tone.rim, strength, seed);
}

// A star of light: the red flash of a wound, or a burst of the source's core.
void BattleFlash(SRgbaPicture& picture, double cx, double cy, double radius, const SRgb& outer,
                 const SRgb& inner)
{
  if (radius < 1)
    return;
  // The larger star goes first, as the inner one is painted over its middle.
  drawkit::FillPolygon(picture, drawkit::Star(cx, cy, radius, radius * 0.42, 8), outer);
  drawkit::FillPolygon(picture, drawkit::Star(cx, cy, radius * 0.55, radius * 0.25, 8), inner);
}

// 0 .. 1 .. 0 around the impact: how strongly a blow shows.
double BattleSwell(const SBattleFrame& at, int before, int after)
{
  // The + 1 keeps the outermost frames visible. With before = 6 and after = 3, frame 2 gives 1 -
  // 6/7 = 0.14, frame 8 gives 1, frame 11 gives 0.25 and frame 12 gives 0.
  const int d = at.FromImpact();
  if (d < -before || d > after)
    return 0;
  return d <= 0 ? 1.0 - static_cast<double>(-d) / (before + 1) : 1.0 - static_cast<double>(d) / (after + 1);
}

// The figure kinds.

struct SBattlePose
{
  // In pixels; negative values draw the figure back from the foe.
  double dx = 0;   // moved towards the foe
  double lean = 0; // the top moved this far further than the feet
  double glow = 0; // 0 .. 1 of the source's light around the figure
};

// A wide figure has less room before it in its clip: its lunge is shorter
// (never under half), so that the blow is seldom cut at the clip's edge.
SBattlePose BattlePoseOf(const SBattleFrame& at, int reach, int figureWidth)
{
  // Offsets for twelve steps of the movement. The lunge winds back to -5 and peaks at 12 in step
  // 8; the draw leans back by up to 4 and is released by step 8.
  static const double kLunge[] = {0, -2, -4, -5, -2, 4, 8, 11, 12, 8, 3, 0};
  static const double kDraw[] = {0, -1, -2, -3, -4, -4, -3, -1, 0, 0, 0, 0};
  // Spreads the clip's frames over the twelve steps: frame 12 of 24 uses step 6. In a clip of 12
  // frames the steps and frames coincide, and the peak of the lunge falls on the impact frame.
  const int f = std::clamp(at.frame * 12 / std::max(1, at.clip.frames), 0, 11);
  SBattlePose pose;
  // The first and last frames show the plain stance, so the clip joins a resting figure without a
  // jump. Without this a reach-all strike of 12 frames would still glow at 0.25 on its last frame.
  if (at.frame == 0 || at.frame == at.clip.frames - 1)
    return pose;
  if (reach == kReachAll)
  {
    pose.lean = -2 * BattleSwell(at, 6, 3);
    pose.glow = BattleSwell(at, 6, 3);
  }
  else if (reach == kReachAny)
  {
    pose.dx = kDraw[f];
    pose.lean = kDraw[f];
    pose.glow = 0.4 * BattleSwell(at, 2, 1);
  }
  else
  {
    // The free space on each side of the figure. In a clip 72 wide, a figure of 40 leaves 16 and
    // lunges the full 12 pixels; one of 60 leaves 6, is held at the lower limit of 0.5 and lunges
    // 6. Wider clips scale the movement up by their width.
    const double room = (at.Width() - figureWidth) / 2.0;
    const double reachOut = std::clamp(room / 16.0, 0.5, 1.0) * at.Width() / 72.0;
    pose.dx = kLunge[f] * reachOut;
    pose.lean = kLunge[f] * 0.7 * reachOut;
  }
  return pose;
}

// The figure standing on the bottom row, centred, in its pose; a halo of the
// source's light around its outline when it glows.
void DrawBattleFigure(SRgbaPicture& picture, const SRgbaPicture& figure, const SBattlePose& pose,
                      const SBattleTone& tone, int seed)
{
  // May be negative for a figure wider than the picture; PutPixel then cuts off what falls
  // outside.
  const int left = (picture.width - figure.width) / 2 + static_cast<int>(std::lround(pose.dx));
  const int top = picture.height - figure.height;
  auto placeX = [&](int fx, int fy)
  {
    // 1 at the top row and 0 at the bottom one, so the lean slants the figure while its feet move
    // by dx alone. A figure one row high has no slant and would otherwise divide by zero.
    const double rise = figure.height > 1 ? 1.0 - static_cast<double>(fy) / (figure.height - 1) : 0;
    return left + fx + static_cast<int>(std::lround(pose.lean * rise));
  };
  // The halo comes before the figure, which then covers all but the part up to two pixels outside
  // its outline. Neighbouring pixels try the same spots many times, but with the same position and
  // seed they get the same answer, so the scatter does not thicken.
  if (pose.glow > 0)
    for (int fy = 0; fy < figure.height; ++fy)
      for (int fx = 0; fx < figure.width; ++fx)
        if (PixelAt(figure, fx, fy)[3] >= 128)
          for (int oy = -2; oy <= 2; ++oy)
            for (int ox = -2; ox <= 2; ++ox)
              BattleDot(picture, placeX(fx, fy) + ox, top + fy + oy, tone.core, pose.glow * 0.5, seed);
  for (int fy = 0; fy < figure.height; ++fy)
    for (int fx = 0; fx < figure.width; ++fx)
    {
      const uint8_t* p = PixelAt(figure, fx, fy);
      if (p[3] < 128)
        continue;
      const SRgb own{p[0], p[1], p[2]};
      // Even at full glow the figure keeps 65 percent of its own colour, so it stays recognisable.
      PutPixel(picture, placeX(fx, fy), top + fy, clipink::Mix(own, tone.core, pose.glow * 0.35));
    }
}

// The weapon's sweep before the figure on the blow's frames.
void PaintBattleSlash(SRgbaPicture& picture, const SBattleFrame& at, int figureWidth, const SBattleTone& tone)
{
  // Shows on frames 7 to 9 only, at half strength on either side of the impact.
  const double swell = BattleSwell(at, 1, 1);
  if (swell <= 0)
    return;
  // Puts the arc ahead of the body: in a clip 72 wide with a figure of 40 the centre is 36 + 12 +
  // 8 = 56.
  const double cx = picture.width / 2.0 + figureWidth / 2.0 * 0.6 + 8 * at.Width() / 72.0;
  const double cy = picture.height * 0.45;
  const double r = picture.height * 0.3;
  for (int i = 0; i < 7; ++i)
  {
    // Seven joined pieces run from -1.2 to 1.25 radians. As y grows downwards, this is a sweep
    // from the upper right to the lower right, narrowed to 0.6 across.
    const double a0 = -1.2 + i * 0.35;
    const double a1 = a0 + 0.35;
    clipink::Stroke(picture, cx + r * std::cos(a0) * 0.6, cy + r * std::sin(a0), cx + r * std::cos(a1) * 0.6,
                    cy + r * std::sin(a1), 1.0 + 2.0 * swell, i % 2 ? tone.core : tone.rim);
  }
}

// The bolt leaving the figure towards the foe.
void PaintBattleBolt(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone)
{
  const int d = at.FromImpact();
  if (d < -3 || d > 0)
    return;
  const double y = picture.height * 0.45;
  // Over frames 5 to 8 the head goes from 0.6 to 1.05 of the width, so the bolt's tip has left the
  // clip when the blow lands.
  const double head = picture.width * (0.6 + 0.15 * (d + 3));
  // The wide rim goes under the shorter and thinner core.
  clipink::Stroke(picture, head - 16, y + 1, head, y, 2, tone.rim);
  clipink::Stroke(picture, head - 10, y + 0.5, head, y, 1.2, tone.core);
  if (d == -3)
    BattleSpot(picture, picture.width * 0.62, y, 6, tone, 0.9, at.frame);
}

// Sparks rising over a figure that gathers its power.
void PaintBattleGather(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone)
{
  const double swell = BattleSwell(at, 6, 3);
  for (int i = 0; i < 10; ++i)
  {
    const double x = picture.width * (0.2 + 0.6 * clipink::ClipHash(i, 1, 7));
    // Each spark climbs 9 percent of the height per frame and comes in again at the bottom: one
    // that starts at 0.5 is at 0.95 on frame 5 and back at 0.04 on frame 6. Its column does not
    // depend on the frame, so it rises straight.
    const double y = picture.height * (1.0 - std::fmod(clipink::ClipHash(i, 2, 7) + at.frame * 0.09, 1.0));
    // Every spark has its own threshold, so their number grows and falls with the swell instead of
    // all appearing at once.
    if (swell > clipink::ClipHash(i, 3, 7) * 0.8)
      PutPixel(picture, static_cast<int>(x), static_cast<int>(y), tone.core);
  }
  if (at.FromImpact() == 0)
    BattleSpot(picture, picture.width / 2.0, picture.height * 0.35, picture.width * 0.45, tone, 0.7,
               at.frame);
}

bool PaintBattleStrike(SRgbaPicture& picture, const SBattleFrame& at, const SRgbaPicture* figure,
                       std::string& reason)
{
  // The figure comes from the caller and may be null or empty; the clip is then refused with a
  // reason that names its picture.
  if (figure == nullptr || figure->width == 0)
  {
    reason = "no figure for the unit's picture '" + at.clip.Text("art") + "'";
    return false;
  }
  const int reach = at.clip.Number("reach", 3);
  const SBattleTone tone = BattleToneOf(at.clip.Number("source", 1), at.clip.Number("class", kClassDamage));
  const SBattlePose pose = BattlePoseOf(at, reach, figure->width);
  // The order sets the depth: gathered sparks lie behind the figure, while a bolt or slash is
  // painted over it.
  if (reach == kReachAll)
    PaintBattleGather(picture, at, tone);
  DrawBattleFigure(picture, *figure, pose, tone, at.frame);
  if (reach == kReachAll)
    return true;
  if (reach == kReachAny)
    PaintBattleBolt(picture, at, tone);
  else
    PaintBattleSlash(picture, at, figure->width, tone);
  return true;
}

// The attack over a side.

void PaintBattleSpell(SRgbaPicture& picture, const SBattleFrame& at)
{
  const SBattleTone tone = BattleToneOf(at.clip.Number("source", 1), at.clip.Number("class", kClassDamage));
  const int w = picture.width;
  const int h = picture.height;
  if (at.clip.Number("reach", 3) != kReachAll)
  {
    // A few streaks crossing towards the unit struck, gone after the blow.
    if (at.FromImpact() > 0)
      return;
    for (int i = 0; i < 5; ++i)
    {
      const double y = h * (0.25 + 0.5 * clipink::ClipHash(i, 0, 3));
      // The streaks run from a tenth of the width on frame 0 to nine tenths on the impact frame,
      // each held back by its own hashed distance so that they do not cross in a line.
      const double x = w * (at.frame + 1) / (kBattleImpactFrame + 2.0) - 30 * clipink::ClipHash(i, 1, 3);
      clipink::Stroke(picture, x - 10, y, x, y, 1.2, i % 2 ? tone.core : tone.rim);
    }
    return;
  }
  // The wave front crosses the side up to the blow, then the side glows and
  // fades.
  const double front = w * std::min(1.0, (at.frame + 1) / (kBattleImpactFrame + 1.0));
  // The front starts at a ninth of the width and reaches the far edge on frame 8. The glow then
  // fades by a quarter per frame, and from four frames after the impact it is zero or less, which
  // BattleDot leaves undrawn.
  const double fade = at.FromImpact() > 0 ? 1.0 - at.FromImpact() / 4.0 : 1.0;
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
    {
      // 1 at the centre and 0 on the ellipse that touches the clip's sides; the corners stay
      // empty.
      const double inside = 1.0 - std::hypot((x - cx) / (w * 0.5), (y - cy) / (h * 0.5));
      if (inside <= 0)
        continue;
      const double band = std::abs(x - front) < 10 && at.FromImpact() < 0 ? 0.6 : 0.0;
      // Before the impact a thin scatter fills the part the front has passed, and the brighter
      // band within 10 pixels of the front overrides it through the max below. From the impact on,
      // the glow is strongest in the centre.
      const double body = at.FromImpact() >= 0 ? 0.35 * inside * fade : 0.12 * (x < front);
      BattleDot(picture, x, y, clipink::Mix(tone.core, tone.rim, 1 - inside), std::max(band, body), at.frame);
    }
  // Six bursts at hashed places mark the impact frame alone.
  if (at.FromImpact() == 0)
    for (int i = 0; i < 6; ++i)
      BattleSpot(picture, w * (0.2 + 0.6 * clipink::ClipHash(i, 4, 9)),
                 h * (0.25 + 0.5 * clipink::ClipHash(i, 5, 9)), 14, tone, 0.9, i);
}

// The attack on one unit.

void PaintImpactFire(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone, double swell)
{
  const int w = picture.width;
  const int h = picture.height;
  for (int x = w / 5; x < w * 4 / 5; ++x)
  {
    // Three neighbouring columns share a hash and form one tongue of flame. The frame is part of
    // the hash, so the tongues change height from frame to frame; at no swell they have no height
    // and nothing is drawn.
    const double tall = h * 0.6 * swell * (0.5 + 0.5 * clipink::ClipHash(x / 3, at.frame, 11));
    // Climbs from the bottom row, with the core colour at the base and the rim at the tip. The + 1
    // keeps the division sound for very low flames.
    for (int y = h - 1; y > h - 1 - tall; --y)
      BattleDot(picture, x, y, clipink::Mix(tone.core, tone.rim, (h - y) / (tall + 1)), 0.75, at.frame);
  }
}

void PaintImpactSplash(SRgbaPicture& picture, const SBattleTone& tone, double swell)
{
  const double cx = picture.width / 2.0;
  const double cy = picture.height * 0.55;
  // The drops are drawn together on the blow and spread out away from it: 0.18 of the width at
  // full swell, 0.45 at none.
  const double spread = picture.width * 0.45 * (1.0 - swell * 0.6);
  for (int i = 0; i < 24; ++i)
  {
    const double a = 2 * clipink::kPi * clipink::ClipHash(i, 0, 13);
    const double r = spread * (0.3 + 0.7 * clipink::ClipHash(i, 1, 13));
    drawkit::FillPolygon(picture, drawkit::Ellipse(cx + r * std::cos(a), cy + r * std::sin(a), 1.6, 2.2),
                         i % 3 ? tone.rim : tone.core);
  }
}

void PaintImpactRocks(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone)
{
  const int d = at.FromImpact();
  for (int i = 0; i < 5; ++i)
  {
    const double x = picture.width * (0.25 + 0.5 * clipink::ClipHash(i, 0, 17));
    const double landed = picture.height * (0.45 + 0.4 * clipink::ClipHash(i, 1, 17));
    // Rocks fall 9 pixels per frame and reach their place exactly on the impact: on frame 4 they
    // are 36 pixels above it. Afterwards they settle by 2 pixels a frame for two frames and lie
    // still.
    const double y = d < 0 ? landed + d * 9 : landed + std::min(d, 2) * 2;
    if (y > -6)
      drawkit::FillPolygon(picture, drawkit::Regular(x, y, 3.5 + 2 * clipink::ClipHash(i, 2, 17), 5, i),
                           tone.rim);
  }
  // Dust rises only once the rocks are down, and fades over the next three frames.
  if (d >= 0)
    BattleSpot(picture, picture.width / 2.0, picture.height * 0.85, picture.width * 0.4, tone,
               0.6 * BattleSwell(at, 0, 3), at.frame);
}

void PaintImpactLightning(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone,
                          double swell)
{
  // The caller passes a swell one frame wide on each side, so the bolt is seen on frames 7 to 9.
  if (swell < 0.5)
    return;
  double x = picture.width / 2.0;
  double y = 0;
  while (y < picture.height * 0.8)
  {
    // Each joint is offset from the centre line, not from the joint before, so the zigzag cannot
    // wander off the target. With the frame in the hash the bolt takes a new path on each frame.
    const double nx = picture.width / 2.0 + (clipink::ClipHash(static_cast<int>(y), at.frame, 19) - 0.5) * 18;
    const double ny = y + 8;
    clipink::Stroke(picture, x, y, nx, ny, 3, tone.rim);
    clipink::Stroke(picture, x, y, nx, ny, 1.2, tone.core);
    x = nx;
    y = ny;
  }
}

void PaintImpactSwirl(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone)
{
  const double cx = picture.width / 2.0;
  const double cy = picture.height * 0.45;
  // Falls from 1 on frame 0 to 0 on the impact frame and stays there, so the ring of dots tightens
  // to a radius of 6 pixels and goes on turning.
  const double close = std::clamp(1.0 - at.frame / static_cast<double>(kBattleImpactFrame), 0.0, 1.0);
  for (int i = 0; i < 16; ++i)
  {
    const double a = 2 * clipink::kPi * i / 16 + at.frame * 0.5;
    const double r = 6 + picture.width * 0.4 * close;
    drawkit::FillPolygon(picture,
                         drawkit::Ellipse(cx + r * std::cos(a), cy + r * std::sin(a) * 0.8, 1.8, 1.8),
                         i % 2 ? tone.core : tone.rim);
  }
}

void PaintImpactRings(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone, double swell)
{
  const double cx = picture.width / 2.0;
  const double cy = picture.height * 0.3;
  for (int i = 0; i < 3; ++i)
  {
    // Up to the blow the radii shrink by 2 pixels a frame and wrap round at 22. The first ring
    // goes from 12 on frame 4 to 4 on frame 8, while the third is at 4 on frame 4 and starts again
    // at 24 on frame 5.
    const double r = 4 + (i * 7 + (kBattleImpactFrame - at.frame) * 2) % 22;
    if (swell > 0)
      for (int k = 0; k < 40; ++k)
      {
        const double a = 2 * clipink::kPi * k / 40;
        PutPixel(picture, static_cast<int>(cx + r * std::cos(a)),
                 static_cast<int>(cy + r * std::sin(a) * 0.5), i % 2 ? tone.rim : tone.core);
      }
  }
}

// The swell is a parameter because the upgrade clip shares these sparkles with a course of its
// own. They rise 7 percent of the height per frame and wrap at the top, as the gathering sparks
// do.
void PaintImpactSparkles(SRgbaPicture& picture, const SBattleFrame& at, const SBattleTone& tone, double swell)
{
  for (int i = 0; i < 14; ++i)
  {
    const double x = picture.width * (0.2 + 0.6 * clipink::ClipHash(i, 0, 23));
    const double y = picture.height * (1.0 - std::fmod(clipink::ClipHash(i, 1, 23) + at.frame * 0.07, 1.0));
    if (swell > clipink::ClipHash(i, 2, 23) * 0.7)
      drawkit::FillPolygon(picture, drawkit::Star(x, y, 3.5, 1.0, 4), i % 2 ? tone.core : tone.rim);
  }
}

void PaintBattleImpact(SRgbaPicture& picture, const SBattleFrame& at)
{
  const int source = at.clip.Number("source", 1);
  const int attackClass = at.clip.Number("class", kClassDamage);
  const SBattleTone tone = BattleToneOf(source, attackClass);
  // This swell covers frames 4 to 11. Lightning and the plain crossed slashes ask for a narrower
  // one, frames 7 to 9, as they should strike and be gone.
  const double swell = BattleSwell(at, 4, 3);
  // The class is tested before the other sources, so a healing clip sparkles whatever its source.
  if (attackClass == kClassHeal || source == 3)
    PaintImpactSparkles(picture, at, tone, swell);
  else if (source == 5)
    PaintImpactFire(picture, at, tone, swell);
  else if (source == 6)
    PaintImpactSplash(picture, tone, swell);
  else if (source == 8)
    PaintImpactRocks(picture, at, tone);
  else if (source == 7)
    PaintImpactLightning(picture, at, tone, BattleSwell(at, 1, 1));
  else if (source == 4)
    PaintImpactSwirl(picture, at, tone);
  else if (source == 2)
    PaintImpactRings(picture, at, tone, swell);
  else
  {
    const double slash = BattleSwell(at, 1, 1);
    if (slash > 0)
    {
      const double w = picture.width;
      const double h = picture.height;
      clipink::Stroke(picture, w * 0.25, h * 0.25, w * 0.75, h * 0.7, 1 + 2 * slash, tone.core);
      clipink::Stroke(picture, w * 0.75, h * 0.25, w * 0.25, h * 0.7, 1 + 2 * slash, tone.rim);
    }
  }
  // A wound flashes red as the blow lands.
  if ((attackClass == kClassDamage || attackClass == kClassDrain) && at.FromImpact() >= 0 &&
      at.FromImpact() <= 1)
    BattleFlash(picture, picture.width / 2.0, picture.height * 0.5,
                picture.width * (0.3 - 0.1 * at.FromImpact()), {200, 30, 20}, {255, 200, 160});
}

// The screen's own clips.

void PaintBattleGrave(SRgbaPicture& picture, const SBattleFrame& at)
{
  const int w = picture.width;
  const int h = picture.height;
  const SBattleTone dust{{170, 150, 120}, {100, 85, 70}};
  // The dust of the fall spreads and settles over the first half.
  const double settle = std::clamp(at.frame / 7.0, 0.0, 1.0);
  // The dust starts at strength 0.8, widens and sinks to nothing by frame 7.
  if (settle < 1)
    BattleSpot(picture, w / 2.0, h - 10 - 8 * settle, w * (0.25 + 0.2 * settle), dust, 0.8 * (1 - settle),
               at.frame);
  // The mound and the cross rise out of it and stay.
  const double rise = std::clamp((at.frame - 3) / 6.0, 0.0, 1.0);
  // The rise begins after frame 3 and is complete on frame 9, so mound and cross first appear
  // while dust is still in the air; being painted later, they cover it.
  if (rise <= 0)
    return;
  drawkit::FillPolygon(picture, drawkit::Ellipse(w / 2.0, h - 4, w * 0.28, 4 + 2 * rise), {80, 62, 44});
  // The post grows by its top alone, which climbs from h - 6 to h - 36 while the foot stays put.
  // The crossbar's distance from the top grows along with it.
  const double top = h - 6 - 30 * rise;
  const SRgb wood{120, 90, 60};
  drawkit::FillRect(picture, w / 2 - 2, static_cast<int>(top), w / 2 + 2, h - 5, wood);
  drawkit::FillRect(picture, w / 2 - 9, static_cast<int>(top + 7 * rise), w / 2 + 9,
                    static_cast<int>(top + 7 * rise + 3), wood);
}

void PaintBattleUpgrade(SRgbaPicture& picture, const SBattleFrame& at)
{
  const SBattleTone gold{{255, 245, 170}, {220, 160, 40}};
  // Half a sine wave over the whole clip: nothing at the ends and full strength in the middle,
  // with no tie to the impact frame.
  const double swell = std::sin(clipink::kPi * at.Progress());
  for (int i = 0; i < 12; ++i)
  {
    const double x = picture.width * (0.2 + 0.6 * clipink::ClipHash(i, 0, 29));
    const double length = picture.height * 0.5 * swell * (0.5 + 0.5 * clipink::ClipHash(i, 1, 29));
    // The foot of the beams climbs by 0.3 of the height during the clip, so that they seem to lift
    // off.
    const double base = picture.height * (1.0 - 0.3 * at.Progress()) - 2;
    clipink::Stroke(picture, x, base - length, x, base, 1.5, i % 3 ? gold.rim : gold.core);
  }
  PaintImpactSparkles(picture, at, gold, swell);
}

// The edge of the clip, `inset` pixels in, two pixels wide, in the colour a
// light travels around.
void PaintBattleEdge(SRgbaPicture& picture, int inset, const SRgb& base, const SRgb& light, double travel)
{
  const int w = picture.width - 2 * inset;
  const int h = picture.height - 2 * inset;
  // The walk gives each side its full length and so meets every corner twice. For w = 4 and h = 3
  // it has 14 steps: 0 to 3 along the top, 4 to 6 down the right, 7 to 10 back along the bottom
  // and 11 to 13 up the left.
  const int around = 2 * (w + h);
  for (int i = 0; i < around; ++i)
  {
    // Along the top, down the right, back along the bottom, up the left.
    const int x = i < w ? i : i < w + h ? w - 1 : i < 2 * w + h ? 2 * w + h - 1 - i : 0;
    const int y = i < w ? 0 : i < w + h ? i - w : i < 2 * w + h ? h - 1 : around - 1 - i;
    // remainder gives the shortest way round the loop, so the light passes the starting corner
    // without a break: with 100 steps and the light at 98, step 1 is 3 away, not 97. At 24 steps
    // the mix reaches the base colour.
    const double d = std::abs(std::remainder(i - travel * around, static_cast<double>(around))) / 24.0;
    const SRgb colour = clipink::Mix(light, base, d);
    // The second pixel always lies inwards: to the right of the left side, below the top, and the
    // other way on the opposite sides.
    for (int k = 0; k < 2; ++k)
      PutPixel(picture,
               inset + x +
                   (x == 0       ? k
                    : x == w - 1 ? -k
                                 : 0),
               inset + y +
                   (y == 0       ? k
                    : y == h - 1 ? -k
                                 : 0),
               colour);
  }
}

void PaintBattleRing(SRgbaPicture& picture, const SBattleFrame& at)
{
  const bool heal = at.clip.Text("tone") == "heal";
  const SRgb base = heal ? SRgb{60, 170, 70} : SRgb{200, 160, 50};
  const SRgb light = heal ? SRgb{210, 255, 190} : SRgb{255, 245, 200};
  // Divides by the number of frames, not by one less, so the frame after the last would equal
  // frame 0 and the clip can loop without a repeated frame. The travelling light below follows the
  // same rule.
  const double pulse = 0.5 + 0.5 * std::cos(2 * clipink::kPi * at.frame / std::max(1, at.clip.frames));
  PaintBattleEdge(picture, 1, clipink::Mix(base, light, 0.3 * pulse), light,
                  static_cast<double>(at.frame) / std::max(1, at.clip.frames));
}

void PaintBattleMark(SRgbaPicture& picture, const SBattleFrame& at)
{
  // Flashes bright on odd frames from 7 on, when the corners have come to rest.
  const SRgb colour = at.frame % 2 && at.frame > 5 ? SRgb{255, 255, 230} : SRgb{240, 210, 120};
  // The corners start 6 pixels in and move outwards by one a frame until they sit on the edge at
  // frame 6.
  const int off = std::max(0, 6 - at.frame);
  const int w = picture.width;
  const int h = picture.height;
  const int arm = std::min(w, h) / 4;
  for (const int cx : {0, 1})
    for (const int cy : {0, 1})
    {
      const int x = cx ? w - 3 - off : off;
      const int y = cy ? h - 3 - off : off;
      // At the right and bottom corners the arm starts further back, so that it ends flush with
      // the corner and points into the clip as the others do.
      const int ax = cx ? x - arm + 3 : x;
      const int ay = cy ? y - arm + 3 : y;
      drawkit::FillRect(picture, ax, y, ax + arm, y + 3, colour);
      drawkit::FillRect(picture, x, ay, x + 3, ay + arm, colour);
    }
}

void PaintBattleSign(SRgbaPicture& picture, const std::string& sign, const SRgb& ink)
{
  // Signs are laid out in pixels from the left edge and only their height follows the picture. The
  // flag has fixed colours and ignores `ink`; a sign other than "flag" or "wait" becomes an arrow
  // pointing left.
  const double cx = 11;
  const double cy = picture.height / 2.0;
  if (sign == "flag")
  {
    drawkit::FillRect(picture, 6, 3, 8, picture.height - 3, {150, 110, 70});
    drawkit::FillPolygon(picture, {{8, 4}, {18, 5}, {16, 8}, {18, 11}, {8, 11}}, {250, 250, 245});
  }
  else if (sign == "wait")
  {
    drawkit::FillPolygon(picture, {{cx - 5, cy - 8}, {cx + 5, cy - 8}, {cx, cy}}, ink);
    drawkit::FillPolygon(picture, {{cx, cy}, {cx + 5, cy + 8}, {cx - 5, cy + 8}}, ink);
  }
  else
    drawkit::FillPolygon(picture,
                         {{cx - 7, cy},
                          {cx, cy - 7},
                          {cx, cy - 3},
                          {cx + 7, cy - 3},
                          {cx + 7, cy + 3},
                          {cx, cy + 3},
                          {cx, cy + 7}},
                         ink);
}

void PaintBattleButton(SRgbaPicture& picture, const SBattleFrame& at)
{
  const SRgb light{255, 240, 170};
  // Half a turn in all: the light starts at the upper left corner and ends at the lower right one.
  PaintBattleEdge(picture, 0, {190, 140, 50}, light, at.Progress() * 0.5);
  if (at.frame >= 2)
    PaintBattleSign(picture, at.clip.Text("sign"), light);
}

// The part of a unit-sized clip that the unit's body covers.
bool InBattleBody(const SRgbaPicture& picture, double x, double y)
{
  // An ellipse 0.6 of the width and 0.9 of the height, set slightly low so that it spans 0.09 to
  // 0.99 of the height. Chains and crust are cut to it, as these clips are given no figure to
  // follow.
  const double rx = picture.width * 0.3;
  const double ry = picture.height * 0.45;
  return std::hypot((x - picture.width / 2.0) / rx, (y - picture.height * 0.54) / ry) <= 1;
}

void PaintBattleChains(SRgbaPicture& picture, const SBattleFrame& at)
{
  const std::string step = at.clip.Text("step", "hold");
  // Binding reveals the links along each band as the clip advances; any other step shows them all.
  const double shown = step == "bind" ? at.Progress() : 1.0;
  const double fall = step == "break" ? at.Progress() : 0.0;
  const SRgb iron{150, 155, 165};
  const SRgb glint{235, 240, 250};
  const double w = picture.width;
  const double h = picture.height;
  // Two bands across the body and one around its waist, link by link.
  const double bands[3][4] = {{0.2, 0.25, 0.8, 0.75}, {0.8, 0.3, 0.2, 0.8}, {0.15, 0.55, 0.85, 0.55}};
  for (int b = 0; b < 3; ++b)
    for (int k = 0; k < 14; ++k)
    {
      const double t = k / 13.0;
      if (t > shown)
        continue;
      // On breaking, each band parts in the middle and its halves drift up to 10 pixels to either
      // side.
      const double half = t < 0.5 ? -1.0 : 1.0;
      const double x = w * (bands[b][0] + (bands[b][2] - bands[b][0]) * t) + half * fall * 10;
      // The square makes the fall start slowly and gather speed, to half the clip's height at the
      // end.
      const double y = h * (bands[b][1] + (bands[b][3] - bands[b][1]) * t) + fall * fall * h * 0.5;
      // The body test takes the drop out again, so links are not cut off merely for falling below
      // the body. The hash lets more and more links vanish as the chains break.
      if (!InBattleBody(picture, x, y - fall * fall * h * 0.5) ||
          clipink::ClipHash(k, b, at.frame) < fall * 0.8)
        continue;
      // Every sixth link shines and the glint moves on by one link per frame, in the opposite
      // direction to k's growth. The bands are offset by 3, so on frame 0 the first lights links
      // 0, 6 and 12 and the second 3 and 9.
      const bool lit = step == "hold" && (k + b * 3) % 6 == at.frame % 6;
      const SRgb colour = lit ? glint : iron;
      // Wide and tall ellipses alternate, so the row reads as interlocked links.
      if (k % 2)
        drawkit::FillPolygon(picture, drawkit::Ellipse(x, y, 3, 2), colour);
      else
        drawkit::FillPolygon(picture, drawkit::Ellipse(x, y, 2, 3), colour);
    }
}

void PaintBattleStone(SRgbaPicture& picture, const SBattleFrame& at)
{
  const std::string step = at.clip.Text("step", "hold");
  const SRgb stone{135, 130, 125};
  const SRgb crack{70, 66, 62};
  const int w = picture.width;
  const int h = picture.height;
  if (step == "break")
  {
    // Shards of the crust fly off and fall.
    const double t = at.Progress();
    for (int i = 0; i < 18; ++i)
    {
      const double sx = w * (0.3 + 0.4 * clipink::ClipHash(i, 0, 31));
      const double sy = h * (0.2 + 0.7 * clipink::ClipHash(i, 1, 31));
      // Measured from the centre line, so shards on the left fly left and those on the right fly
      // right, the outer ones furthest.
      const double out = (sx - w / 2.0) * 1.2 * t;
      drawkit::FillPolygon(picture, drawkit::Regular(sx + out, sy + t * t * h * 0.6, 2.5, 4, i * 0.7 + t * 3),
                           i % 3 ? stone : crack);
    }
    return;
  }
  // The crust rises from the feet while binding; held, it keeps its specks
  // and cracks.
  const double level = step == "bind" ? h * (1.0 - at.Progress()) : 0;
  // `level` is the crust's upper edge: the clip's height when binding starts, 0 when it ends, and
  // 0 while held, so the last bound frame covers the same body as the hold.
  for (int y = static_cast<int>(level); y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (InBattleBody(picture, x, y))
        BattleDot(picture, x, y, clipink::ClipHash(x / 2, y / 2, 37) < 0.5 ? stone : crack,
                  step == "bind" ? 0.3 : 0.12, 37);
  for (int i = 0; i < 4; ++i)
  {
    double x = w * (0.35 + 0.3 * clipink::ClipHash(i, 0, 41));
    double y = h * (0.3 + 0.5 * clipink::ClipHash(i, 1, 41));
    // A crack runs down in up to four pieces of 5 pixels. While binding it is drawn only once the
    // crust has risen past its starting point.
    for (int k = 0; k < 4 && y >= level; ++k)
    {
      const double nx = x + (clipink::ClipHash(i, k, 43) - 0.5) * 8;
      clipink::Stroke(picture, x, y, nx, y + 5, 1, crack);
      x = nx;
      y += 5;
    }
  }
}
} // namespace

bool IsBattleClipKind(const std::string& kind)
{
  // The names repeat the branches of PaintBattleClipFrame, so a new kind has to be added in both
  // places.
  static const char* const kinds[] = {"strike", "spell", "impact", "grave",  "upgrade",
                                      "ring",   "mark",  "button", "chains", "stone"};
  return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

bool IsFigureClipKind(const std::string& kind)
{
  // The strike is the only painter that reads `figure`; for the other kinds it may be null.
  return kind == "strike";
}

bool PaintBattleClipFrame(const SClipSpec& clip, int frame, const SRgbaPicture* figure, SRgbaPicture& picture,
                          std::string& reason)
{
  // `picture` is replaced before anything can fail, so its old content is lost even when the call
  // returns false. `reason` is written only on failure.
  picture = MakePicture(clip.width, clip.height);
  const SBattleFrame at{clip, frame};
  if (clip.kind == "strike")
  {
    if (!PaintBattleStrike(picture, at, figure, reason))
      return false;
  }
  else if (clip.kind == "spell")
    PaintBattleSpell(picture, at);
  else if (clip.kind == "impact")
    PaintBattleImpact(picture, at);
  else if (clip.kind == "grave")
    PaintBattleGrave(picture, at);
  else if (clip.kind == "upgrade")
    PaintBattleUpgrade(picture, at);
  else if (clip.kind == "ring")
    PaintBattleRing(picture, at);
  else if (clip.kind == "mark")
    PaintBattleMark(picture, at);
  else if (clip.kind == "button")
    PaintBattleButton(picture, at);
  else if (clip.kind == "chains")
    PaintBattleChains(picture, at);
  else if (clip.kind == "stone")
    PaintBattleStone(picture, at);
  else
  {
    reason = "unknown kind '" + clip.kind + "'";
    return false;
  }
  // Turning the finished frame flips everything in it at once, including the figure's lunge and a
  // button's arrow, so no painter needs to know the side.
  if (clip.Text("side") == "D")
    picture = MirrorPicture(picture);
  return true;
}
