/*
 * Paints one frame of a menu or story clip from its specification and a frame number.
 * PaintClipFrame makes the picture, fills it black unless the kind is see-through, and hands it to
 * one painter by kind; that painter builds the image from back to front, later shapes covering
 * earlier ones. Nothing is carried from frame to frame: movement comes from SClipFrame's Progress
 * or Phase, and scattered details come from ClipHash with fixed seeds, so they stay in place while
 * the clip runs. Painters that read files or names from the clip return false with a reason.
 */
#include "Content/Art/ClipPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/BattleClipPainter.h"
#include "Content/Art/CapitalClipPainter.h"
#include "Content/Art/ChapterScenePainter.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/SheetFont.h"
#include "Content/Media/ChapterStory.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr double kClipPi = clipink::kPi;
using clipink::Blend;
using clipink::ClipHash;
using clipink::FillEllipse;
using clipink::FillRect;
using clipink::GetPixel;
using clipink::Mix;
using clipink::Scaled;

// Progress suits clips that play once and hold their last frame, Phase those that loop. With 5
// frames Progress gives 0, 0.25, 0.5, 0.75, 1 and Phase 0, 0.2, 0.4, 0.6, 0.8. A clip of one frame
// has Progress 1, so it shows the finished state. Phase divides by the frame count, which must be
// at least 1.
struct SClipFrame
{
  // A reference, so the specification must outlive this object; PaintClipFrame builds one on its
  // stack for each call.
  const SClipSpec& clip;
  int frame;
  // 0 at the first frame, 1 at the last.
  double Progress() const { return clip.frames > 1 ? static_cast<double>(frame) / (clip.frames - 1) : 1.0; }
  // 0 .. 1 around the loop, the last frame one step before the first.
  double Phase() const { return static_cast<double>(frame) / clip.frames; }
};

// --- the land at dusk ------------------------------------------------------

double Ridge(double x, int width, int seed, double amplitude)
{
  // One picture width is a full turn, and the waves below run 2, 5 and 11 whole times in it, so
  // the line's height at the right edge meets that at the left. The weights add up to 1, which
  // keeps the result within plus or minus amplitude.
  const double u = x / width * 2 * kClipPi;
  return amplitude * (0.5 * std::sin(u * 2 + seed) + 0.3 * std::sin(u * 5 + seed * 1.7) +
                      0.2 * std::sin(u * 11 + seed * 0.3));
}

void PaintSky(SRgbaPicture& picture, int race, const SClipFrame& at)
{
  const SRgb top = Mix({10, 12, 30}, Scaled(RaceColour(race), 0.35), 0.5);
  const SRgb horizon = race == 3 ? SRgb{96, 84, 120} : race == 2 ? SRgb{180, 70, 30} : SRgb{196, 120, 64};
  const int h = picture.height;
  for (int y = 0; y < h; ++y)
  {
    // Reaches 1 at 62 percent of the height, below which Mix holds the horizon's colour. The power
    // keeps the dark top longer: halfway to that row t is about 0.33, not 0.5.
    const double t = std::pow(static_cast<double>(y) / (h * 0.62), 1.6);
    // A fine check of two neighbouring shades blends the palette's steps.
    const SRgb shades[2] = {Mix(top, horizon, t - 0.015), Mix(top, horizon, t + 0.015)};
    for (int x = 0; x < picture.width; ++x)
      PutPixel(picture, x, y, shades[(x + y) & 1]);
  }
  // Stars are seeded by their number and the race, so each keeps its place in the upper 35
  // percent. A hash of exactly 1 gives x equal to the width, which Blend ignores.
  for (int star = 0; star < picture.width / 6; ++star)
  {
    const int x = static_cast<int>(ClipHash(star, 1, race) * picture.width);
    const int y = static_cast<int>(ClipHash(star, 2, race) * h * 0.35);
    // Two whole waves per loop, shifted for each star by its own hash: the twinkling has no jump
    // at the loop's end and the stars do not pulse together.
    const double twinkle = 0.5 + 0.5 * std::sin(2 * kClipPi * (at.Phase() * 2 + ClipHash(star, 3, race)));
    Blend(picture, x, y, {240, 236, 210}, 0.3 + 0.6 * twinkle);
  }
}

void PaintClouds(SRgbaPicture& picture, int race, const SClipFrame& at)
{
  const int w = picture.width, h = picture.height;
  const SRgb cloud = race == 2 ? SRgb{90, 40, 36} : SRgb{70, 64, 90};
  for (int c = 0; c < 5; ++c)
  {
    // Each cloud crosses the picture once a loop, so the last frame leads into the first.
    const double x = std::fmod(ClipHash(c, 7, race) * w + at.Phase() * w, static_cast<double>(w));
    const double y = h * (0.12 + 0.25 * ClipHash(c, 8, race));
    // The copy one width to the left shows what has run over the right edge. At width 640 and x
    // 620 the third puff sits at 658, outside, and its copy at 18.
    for (int copy = -1; copy <= 0; ++copy)
      for (int puff = 0; puff < 4; ++puff)
        FillEllipse(picture, x + copy * w + puff * w * 0.03, y + (puff % 2) * h * 0.01, w * 0.05, h * 0.025,
                    Mix(cloud, {200, 160, 130}, 0.15 * puff));
  }
}

// Fills each column from its ridge down to the bottom edge, so farther hills must be painted
// before nearer ones. base is the middle of the ridge and amplitude its greatest swing, both as
// shares of the height.
void PaintHills(SRgbaPicture& picture, int race, int seed, double base, double amplitude, const SRgb& colour)
{
  const int w = picture.width, h = picture.height;
  for (int x = 0; x < w; ++x)
  {
    const int ridge = static_cast<int>(h * base + Ridge(x, w, seed + race, h * amplitude));
    // The ridge keeps the pure colour and the slope darkens below it, reaching near black two
    // thirds of the picture's height further down.
    for (int y = std::max(0, ridge); y < h; ++y)
      PutPixel(picture, x, y, Mix(colour, {4, 4, 8}, static_cast<double>(y - ridge) / h * 1.5));
  }
}

void PaintCastle(SRgbaPicture& picture, const SClipFrame& at, const SRgb& stone)
{
  const int w = picture.width, h = picture.height;
  const int ground = static_cast<int>(h * 0.74);
  // Each tower is its left edge in percent of the width, its breadth in half percents and its
  // height in percent of the picture. In a 640 by 480 picture the first runs from x 371 to 403 and
  // from y 211 to the ground at 355.
  const int towers[][3] = {{58, 10, 30}, {66, 8, 22}, {72, 12, 34}, {80, 8, 24}, {86, 10, 30}};
  FillRect(picture, w * 58 / 100, ground - h * 16 / 100, w * 90 / 100, ground + 4, stone);
  for (const auto& t : towers)
  {
    const int left = w * t[0] / 100, right = left + w * t[1] / 100 / 2, top = ground - h * t[2] / 100;
    FillRect(picture, left, top, right, ground, stone);
    for (int x = left; x < right; x += 6)
      FillRect(picture, x, top - 4, x + 3, top, stone);
    // A window whose light flickers.
    const double flicker = 0.6 + 0.4 * std::sin(2 * kClipPi * (at.Phase() * 3 + t[0] * 0.1));
    FillRect(picture, (left + right) / 2 - 1, top + h / 40, (left + right) / 2 + 2, top + h / 40 + 5,
             Mix({90, 30, 8}, {255, 200, 80}, flicker));
  }
}

void PaintForest(SRgbaPicture& picture, int race, const SRgb& dark)
{
  const int w = picture.width, h = picture.height;
  for (int tree = 0; tree < w / 14; ++tree)
  {
    const int x = static_cast<int>(ClipHash(tree, 11, race) * w);
    const int foot = static_cast<int>(h * (0.78 + 0.12 * ClipHash(tree, 12, race)));
    const int tall = static_cast<int>(h * (0.08 + 0.06 * ClipHash(tree, 13, race)));
    for (int y = foot - tall; y < foot; ++y)
    {
      // Half the crown's width grows by one pixel every five rows from the tip. For a tree 20 high
      // it is 1 at the top and 19 * 20 / 5 / 20 + 1 = 4 at the foot. The multiplication has to
      // come first, as whole-number division drops the rest.
      const int half = (y - (foot - tall)) * tall / 5 / tall + 1;
      FillRect(picture, x - half, y, x + half + 1, y + 1, dark);
    }
  }
}

void PaintGate(SRgbaPicture& picture, const SClipFrame& at, const SRgb& stone)
{
  const int w = picture.width, h = picture.height;
  const int ground = static_cast<int>(h * 0.8);
  FillRect(picture, w * 36 / 100, ground - h * 30 / 100, w * 42 / 100, ground, stone);
  FillRect(picture, w * 58 / 100, ground - h * 30 / 100, w * 64 / 100, ground, stone);
  // The arch is laid over the tops of both pillars, and the glowing opening is painted last
  // because its upper end overlaps the arch.
  FillEllipse(picture, w * 0.5, ground - h * 0.3, w * 0.14, h * 0.06, stone);
  const double glow = 0.5 + 0.5 * std::sin(2 * kClipPi * at.Phase());
  FillEllipse(picture, w * 0.5, ground - h * 0.14, w * 0.06, h * 0.12,
              Mix({60, 20, 60}, {200, 120, 230}, glow));
}

void PaintPeaks(SRgbaPicture& picture, int race)
{
  PaintHills(picture, race, 3, 0.5, 0.12, {150, 150, 170});
  // Snow on the heights.
  const int w = picture.width, h = picture.height;
  for (int x = 0; x < w; ++x)
  {
    // Must use the same seed, base and amplitude as the PaintHills call above, or the snow would
    // leave the ridge line. Snow lies where the ridge is above 47 percent of the height, measured
    // from the top.
    const int ridge = static_cast<int>(h * 0.5 + Ridge(x, w, 3 + race, h * 0.12));
    if (ridge < h * 0.47)
      FillRect(picture, x, ridge, x + 1, ridge + h / 60, {226, 230, 240});
  }
}

// The darkened band under the menus' row of buttons.
void PaintButtonBand(SRgbaPicture& picture)
{
  const int band = std::min(picture.height, 40);
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < picture.width; ++x)
      PutPixel(picture, x, y, Scaled(GetPixel(picture, x, y), 0.45));
  if (band < picture.height)
    FillRect(picture, 0, band, picture.width, band + 1, {180, 140, 60});
}

// The order is the depth: sky, clouds, far range, near ground, then the motif standing on it. A
// motif other than peaks, castle, forest or gate gives plain hills. PaintTitle passes band as
// false, since its picture carries text and no row of buttons.
void PaintBackdrop(SRgbaPicture& picture, const SClipFrame& at, bool band)
{
  const int race = at.clip.Number("race", 4);
  const std::string motif = at.clip.Text("motif", "castle");
  PaintSky(picture, race, at);
  PaintClouds(picture, race, at);
  if (motif == "peaks")
    PaintPeaks(picture, race);
  else
    PaintHills(picture, race, 1, 0.56, 0.06, Mix({60, 60, 80}, RaceColour(race), 0.2));
  const SRgb stone = Mix({26, 24, 30}, RaceColour(race), 0.15);
  PaintHills(picture, race, 7, 0.74, 0.03, Mix({24, 30, 20}, RaceColour(race), 0.1));
  if (motif == "castle")
    PaintCastle(picture, at, stone);
  else if (motif == "forest")
    PaintForest(picture, race, {12, 24, 14});
  else if (motif == "gate")
    PaintGate(picture, at, stone);
  // Pictures lower than 240 stay without the band, which would take more than a sixth of their
  // height.
  if (band && picture.height >= 240)
    PaintButtonBand(picture);
}

// --- shields, faces and signs ------------------------------------------------

// The race's sign on its shield, centred at (cx, cy) with radius r; squeeze
// narrows it across (a shield turning over).
void PaintShield(SRgbaPicture& picture, int race, double cx, double cy, double r, double squeeze,
                 double light)
{
  const SRgb field = Scaled(RaceColour(race), 0.6 + 0.5 * light);
  const SRgb rim = Mix({150, 110, 40}, {255, 220, 120}, light);
  // Never narrower than a radius of 1, so a shield seen edge-on, with squeeze near 0, remains a
  // thin upright line instead of vanishing in FillEllipse, which draws nothing for a radius of 0.
  const double rx = std::max(1.0, r * squeeze);
  FillEllipse(picture, cx, cy, rx, r, rim);
  // Leaves three pixels of the first ellipse showing as the rim. The signs below scale across with
  // rx and upright with r, so they narrow together with the shield.
  FillEllipse(picture, cx, cy, std::max(1.0, rx - 3), r - 3, field);
  const SRgb mark = Mix({230, 220, 190}, {255, 255, 240}, light);
  switch (race)
  {
  case 0: // a sun
    FillEllipse(picture, cx, cy, rx * 0.3, r * 0.3, mark);
    FillRect(picture, static_cast<int>(cx - rx * 0.6), static_cast<int>(cy - 1),
             static_cast<int>(cx + rx * 0.6), static_cast<int>(cy + 2), mark);
    FillRect(picture, static_cast<int>(cx - 1), static_cast<int>(cy - r * 0.6), static_cast<int>(cx + 2),
             static_cast<int>(cy + r * 0.6), mark);
    break;
  case 1: // a hammer
    FillRect(picture, static_cast<int>(cx - rx * 0.45), static_cast<int>(cy - r * 0.45),
             static_cast<int>(cx + rx * 0.45), static_cast<int>(cy - r * 0.15), mark);
    FillRect(picture, static_cast<int>(cx - rx * 0.08), static_cast<int>(cy - r * 0.15),
             static_cast<int>(cx + rx * 0.08 + 1), static_cast<int>(cy + r * 0.55), mark);
    break;
  case 2: // a flame
    // Three tongues side by side; the middle one is shorter but sits higher, so its tip ends at
    // 0.45 r above the centre and the outer tips at 0.35 r.
    for (int i = 0; i < 3; ++i)
      FillEllipse(picture, cx + (i - 1) * rx * 0.2, cy + r * 0.1 - i % 2 * r * 0.2, rx * 0.15,
                  r * (0.45 - 0.1 * (i % 2)), Mix(mark, {255, 140, 30}, 0.6));
    break;
  case 3: // a skull
    FillEllipse(picture, cx, cy - r * 0.05, rx * 0.38, r * 0.38, mark);
    FillEllipse(picture, cx - rx * 0.14, cy - r * 0.08, rx * 0.09, r * 0.09, {20, 10, 30});
    FillEllipse(picture, cx + rx * 0.14, cy - r * 0.08, rx * 0.09, r * 0.09, {20, 10, 30});
    break;
  default:
    FillEllipse(picture, cx, cy, rx * 0.3, r * 0.3, mark);
  }
}

void PaintGlowGround(SRgbaPicture& picture, int race, double light)
{
  const double cx = picture.width / 2.0, cy = picture.height / 2.0;
  const double reach = std::hypot(cx, cy);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
    {
      // Distance from the centre as a share of the way to a corner. The factor 1.2 below makes the
      // ground fully dark from about 0.83 on, before the corners.
      const double d = std::hypot(x - cx, y - cy) / reach;
      PutPixel(picture, x, y, Mix(Scaled(RaceColour(race), 0.25 + 0.2 * light), {6, 6, 10}, d * 1.2));
    }
}

void PaintEmblem(SRgbaPicture& picture, const SClipFrame& at)
{
  const int race = at.clip.Number("race");
  const double light = 0.5 + 0.5 * std::sin(2 * kClipPi * at.Phase());
  PaintGlowGround(picture, race, light);
  PaintShield(picture, race, picture.width / 2.0, picture.height / 2.0, picture.height * 0.36, 1.0, light);
}

void PaintTurn(SRgbaPicture& picture, const SClipFrame& at)
{
  // The cosine narrows the shield to nothing at the middle of the clip and widens it again. The
  // race changes at that same point, so the swap of colour and sign falls where the shield is
  // thinnest. With 9 frames, frame 3 still shows the old race at 0.38 of the width, and frame 4
  // shows the new one edge-on.
  const double t = at.Progress();
  const int race = t < 0.5 ? at.clip.Number("from") : at.clip.Number("to");
  PaintGlowGround(picture, race, 0.5);
  PaintShield(picture, race, picture.width / 2.0, picture.height / 2.0, picture.height * 0.36,
              std::abs(std::cos(kClipPi * t)), 0.5);
}

// The lord's own portrait, its ground lit a little more at every frame.
void PaintLordPortrait(SRgbaPicture& picture, const SClipFrame& at, const SRgbaPicture& portrait)
{
  PaintGlowGround(picture, at.clip.Number("race"), 0.2 + 0.2 * at.Progress());
  OverlayPicture(picture, portrait, (picture.width - portrait.width) / 2,
                 (picture.height - portrait.height) / 2);
}

void PaintPortrait(SRgbaPicture& picture, const SClipFrame& at)
{
  const int race = at.clip.Number("race"), look = at.clip.Number("look", 1);
  const int w = picture.width, h = picture.height;
  PaintGlowGround(picture, race, 0.3);
  const SRgb skin = race == 3 ? SRgb{170, 176, 168} : race == 2 ? SRgb{170, 110, 90} : SRgb{214, 170, 130};
  const SRgb cloth = Scaled(RaceColour(race), 0.5 + 0.15 * look);
  FillEllipse(picture, w * 0.5, h * 1.0, w * 0.42, h * 0.3, cloth);
  // Each step of look widens the face by 2 percent of the picture, as it also brightens the cloth.
  // The headgear, beard and eyes must follow, because they lie over this ellipse.
  FillEllipse(picture, w * 0.5, h * 0.48, w * (0.2 + 0.02 * look), h * 0.26, skin);
  // Helmet, hood or crown by race and look.
  if (race == 2 || look == 3)
    FillEllipse(picture, w * 0.5, h * 0.3, w * 0.28, h * 0.18, cloth);
  else
    FillRect(picture, w * 30 / 100, h * 20 / 100, w * 70 / 100, h * 28 / 100,
             Mix(cloth, {230, 200, 110}, 0.5));
  if (race == 1)
    FillEllipse(picture, w * 0.5, h * 0.68, w * 0.2, h * 0.16,
                Mix({120, 80, 40}, {220, 200, 180}, look * 0.25));
  // The eyes close for a blink halfway; the menus hold the last frame open-eyed.
  const bool blink = at.frame == at.clip.frames / 2 && at.clip.frames > 2;
  const SRgb eye = race == 3 ? SRgb{140, 230, 255} : SRgb{30, 24, 20};
  for (int side = -1; side <= 1; side += 2)
    FillRect(picture, static_cast<int>(w * (0.5 + side * 0.08)) - 1, h * 45 / 100,
             static_cast<int>(w * (0.5 + side * 0.08)) + 2, h * 45 / 100 + (blink ? 1 : 3), eye);
}

void PaintSign(SRgbaPicture& picture, const SClipFrame& at)
{
  const std::string shape = at.clip.Text("shape", "sword");
  const int w = picture.width, h = picture.height;
  const SRgb steel{200, 204, 214}, gold{220, 170, 60}, wood{110, 70, 36}, bone{226, 220, 196};
  if (shape == "sword")
  {
    FillRect(picture, w / 2 - 2, h / 8, w / 2 + 2, h * 3 / 4, steel);
    FillRect(picture, w / 4, h * 3 / 4 - 3, w * 3 / 4, h * 3 / 4 + 1, gold);
    FillRect(picture, w / 2 - 2, h * 3 / 4, w / 2 + 2, h * 7 / 8, wood);
  }
  else if (shape == "staff")
  {
    FillRect(picture, w / 2 - 2, h / 4, w / 2 + 2, h * 7 / 8, wood);
    FillEllipse(picture, w / 2.0, h / 5.0, w / 8.0, h / 8.0, {120, 180, 255});
  }
  else if (shape == "scroll")
  {
    FillRect(picture, w / 4, h / 4, w * 3 / 4, h * 3 / 4, {226, 210, 170});
    FillEllipse(picture, w / 4.0, h / 2.0, w / 14.0, h / 4.0, {190, 170, 130});
    FillEllipse(picture, w * 3 / 4.0, h / 2.0, w / 14.0, h / 4.0, {190, 170, 130});
    FillRect(picture, w * 45 / 100, h * 60 / 100, w * 55 / 100, h * 70 / 100, {170, 30, 30});
  }
  else
  {
    // Any other shape name draws pale oval faces, one to four of them. They are spread evenly,
    // with every second one lower by an eighth of the height: three in a width of 80 have their
    // centres at 20, 40 and 60.
    const int count = std::clamp(at.clip.Number("count", 1), 1, 4);
    for (int i = 0; i < count; ++i)
    {
      const double cx = w * (i + 1.0) / (count + 1), cy = h / 2.0 + (i % 2 ? h / 8.0 : 0);
      FillEllipse(picture, cx, cy, w / 10.0, h / 9.0, bone);
      FillRect(picture, static_cast<int>(cx - w / 20.0), static_cast<int>(cy - 1), static_cast<int>(cx - 1),
               static_cast<int>(cy + 2), {30, 20, 20});
      FillRect(picture, static_cast<int>(cx + 1), static_cast<int>(cy - 1), static_cast<int>(cx + w / 20.0),
               static_cast<int>(cy + 2), {30, 20, 20});
    }
  }
  // A glint runs over the sign and leaves it by the last frame, which the menus hold.
  const int gx = static_cast<int>(at.Progress() * (w + 8)) - 4;
  for (int y = 0; y < h; ++y)
    for (int x = gx - 2; x <= gx + 2; ++x)
      if (x >= 0 && x < w && PixelAt(picture, x, y)[3] >= 128)
        Blend(picture, x, y, {255, 255, 255}, 0.5);
}

void PaintEnding(SRgbaPicture& picture, const SClipFrame& at, bool won)
{
  const int race = at.clip.Number("race");
  const double t = at.Progress();
  // Ground and shield brighten towards the end of a won clip and go dark in a lost one.
  PaintGlowGround(picture, race, won ? t : 1 - t);
  PaintShield(picture, race, picture.width / 2.0, picture.height / 2.0, picture.height * 0.36, 1.0,
              won ? 0.5 + 0.5 * t : 0.6 * (1 - t));
  const int w = picture.width, h = picture.height;
  for (int i = 0; i < 12; ++i)
  {
    if (won)
    {
      // Sparks rise and start again at the bottom.
      const double y = std::fmod(ClipHash(i, 21, race) + t * 1.5, 1.0);
      FillEllipse(picture, ClipHash(i, 22, race) * w, h * (1 - y), 1.2, 1.2, {255, 220, 120});
    }
    else if (ClipHash(i, 23, race) < t)
    {
      // A crack runs down the shield.
      const int x = static_cast<int>(w / 2 + (ClipHash(i, 24, race) - 0.5) * w * 0.3);
      FillRect(picture, x, static_cast<int>(h * (0.2 + 0.05 * i)), x + 1,
               static_cast<int>(h * (0.26 + 0.05 * i)), {10, 6, 6});
    }
  }
}

// --- text ----------------------------------------------------------------------

void DrawLargeText(SRgbaPicture& picture, int centreX, int top, const std::string& text, int scale,
                   const SRgb& colour)
{
  // The text is drawn at its natural size on a picture of its own and enlarged as a whole. An
  // empty text has no width, so 1 is the least the line picture gets.
  SRgbaPicture line = MakePicture(std::max(1, SheetFont::TextWidth(text)), SheetFont::kGlyphHeight);
  const uint8_t rgba[4] = {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g),
                           static_cast<uint8_t>(colour.b), 255};
  SheetFont::DrawText(line, 0, 0, text, rgba);
  const SRgbaPicture big = ScalePicture(line, line.width * scale, line.height * scale);
  OverlayPicture(picture, big, centreX - big.width / 2, top);
}

std::vector<std::string> SplitClipText(const std::string& text)
{
  // Starts with one line, so an empty text gives one empty line and callers can count on at least
  // one. "A_B/C" becomes "A B" and "C"; two slashes in a row leave an empty line between.
  std::vector<std::string> lines(1);
  for (char c : text)
  {
    if (c == '/')
      lines.emplace_back();
    else
      lines.back() += c == '_' ? ' ' : c;
  }
  return lines;
}

// The whole picture rises from black, the lines fade in over the first
// quarter, and the clip ends on the title: a briefing's frame keeps its
// last picture, which must not be black.
void PaintTitle(SRgbaPicture& picture, const SClipFrame& at)
{
  PaintBackdrop(picture, at, false);
  const double t = at.Progress();
  const double shown = std::clamp(t * 4, 0.0, 1.0);
  const std::vector<std::string> lines = SplitClipText(at.clip.Text("text"));
  int top = picture.height / 3;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    const int fits = picture.width * 9 / 10 / std::max(1, SheetFont::TextWidth(lines[i]));
    const int scale = std::max(1, std::min(i == 0 ? 6 : 3, fits));
    DrawLargeText(picture, picture.width / 2, top, lines[i], scale,
                  Mix({40, 30, 20}, i == 0 ? SRgb{250, 210, 110} : SRgb{230, 220, 200}, shown));
    top += SheetFont::kGlyphHeight * scale + 12;
  }
  // Full light comes after an eighth of the clip, while the lines need a quarter for their own
  // colour. This pass has to be last so that it dims the backdrop and the text together.
  const double light = std::clamp(t * 8, 0.0, 1.0);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      PutPixel(picture, x, y, Scaled(GetPixel(picture, x, y), light));
}

// The line broken between words into lines of at most width characters.
void WrapClipLine(const std::string& line, std::size_t width, std::vector<std::string>& lines)
{
  std::string current;
  std::size_t start = 0;
  // Running while start equals the size gives an empty line one pass, so a blank line of the text
  // survives as an empty entry.
  while (start <= line.size())
  {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string word = line.substr(start, end - start);
    // The 1 is the space between the words. At width 10, "one two three" breaks before "three", as
    // 7 + 1 + 5 is 13. A word longer than the width is not cut but gets a line of its own.
    if (!current.empty() && current.size() + 1 + word.size() > width)
    {
      lines.push_back(current);
      current.clear();
    }
    current += (current.empty() ? "" : " ") + word;
    start = end + 1;
  }
  lines.push_back(current);
}

bool PaintScroll(SRgbaPicture& picture, const SClipFrame& at, const std::string& folder, std::string& reason)
{
  const std::string path = folder + "/" + at.clip.Text("file");
  // The file is opened, checked and wrapped anew for each frame, so an unreadable file or an
  // undrawable character stops any frame of the clip, even one where that line would be out of
  // sight.
  std::ifstream in(path);
  if (!in)
  {
    reason = "cannot read " + path;
    return false;
  }
  const int scale = 2, step = SheetFont::kGlyphHeight * scale + 6;
  const std::size_t width = static_cast<std::size_t>(picture.width * 9 / 10 / (SheetFont::kAdvance * scale));
  std::vector<std::string> lines;
  int number = 0;
  for (std::string line; std::getline(in, line);)
  {
    ++number;
    const auto blank = std::find_if(line.begin(), line.end(), [](char c) { return !SheetFont::Draws(c); });
    if (blank != line.end())
    {
      reason = path + ":" + std::to_string(number) + ": the font draws no '" + std::string(1, *blank) + "'";
      return false;
    }
    WrapClipLine(line, width, lines);
  }
  FillRect(picture, 0, 0, picture.width, picture.height, {0, 0, 0});
  // The way from just below the picture to just above it. With 20 lines at a step of 20 and a
  // height of 480 it is 880: top goes from 480 to -400, and the last line ends at -20, out of
  // view. The last frame is therefore black.
  const int travel = static_cast<int>(lines.size()) * step + picture.height;
  const int top = picture.height - static_cast<int>(at.Progress() * travel);
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    const int y = top + static_cast<int>(i) * step;
    // Lines wholly outside are skipped, which spares drawing and scaling the text for them.
    if (y > -step && y < picture.height)
      DrawLargeText(picture, picture.width / 2, y, lines[i], scale, {220, 200, 150});
  }
  return true;
}

// The moment a chapter's or the skirmishes' clip shows ("moment=").
bool ChapterMomentOf(const SClipFrame& at, EChapterMoment& moment, std::string& reason)
{
  static const std::pair<const char*, EChapterMoment> moments[] = {{"briefing", EChapterMoment::kBriefing},
                                                                   {"won", EChapterMoment::kWon},
                                                                   {"lost", EChapterMoment::kLost}};
  const std::string name = at.clip.Text("moment", "briefing");
  const auto found = std::find_if(std::begin(moments), std::end(moments),
                                  [&](const auto& known) { return name == known.first; });
  // An unknown name leaves moment as the caller set it and is reported instead of falling back to
  // the briefing.
  if (found == std::end(moments))
  {
    reason = "unknown moment '" + name + "'";
    return false;
  }
  moment = found->second;
  return true;
}

// A chapter's own scene from its story, the briefing with the chapter's
// number over it.
bool PaintChapter(SRgbaPicture& picture, const SClipFrame& at, const std::string& folder, std::string& reason,
                  const UnitFigureBank* unitFigures)
{
  EChapterMoment moment = EChapterMoment::kBriefing;
  if (!ChapterMomentOf(at, moment, reason))
    return false;
  SChapterScene scene;
  if (!ReadChapterScene(folder + "/" + at.clip.Text("story"), folder + "/" + at.clip.Text("items"), scene,
                        reason))
    return false;
  // The guards get pointers into the caller's bank, not copies. The scene lives only in this call,
  // so the pointers do not outlast it. Without a bank, or for a unit it does not hold, the guard's
  // picture stays as the scene was read.
  for (SChapterFigure& guard : scene.guards)
  {
    if (unitFigures == nullptr)
      break;
    const auto found = unitFigures->find(guard.unit);
    if (found != unitFigures->end())
      guard.picture = &found->second;
  }
  PaintChapterScene(picture, scene, moment, at.Progress(), at.Phase());
  const std::string text = at.clip.Text("text");
  // The text is laid over the finished scene and reaches its full colour after a quarter of the
  // clip. Both Progress and Phase go to the scene painter above.
  if (!text.empty())
    DrawLargeText(picture, picture.width / 2, picture.height / 14, text, 3,
                  Mix({40, 30, 20}, {250, 210, 110}, std::clamp(at.Progress() * 4, 0.0, 1.0)));
  return true;
}

// The skirmishes' own scene, before any map that tells no story.
bool PaintSkirmish(SRgbaPicture& picture, const SClipFrame& at, std::string& reason)
{
  EChapterMoment moment = EChapterMoment::kBriefing;
  if (!ChapterMomentOf(at, moment, reason))
    return false;
  // Differs from PaintChapter in needing no files: the scene is built in, so an unknown moment is
  // the one failure.
  PaintChapterScene(picture, SkirmishScene(), moment, at.Progress(), at.Phase());
  return true;
}

void PaintReveal(SRgbaPicture& picture, const SClipFrame& at)
{
  // The backdrop is held at frame 0 while the circle opens. The clip thus ends on the very picture
  // with which a backdrop clip of the same size, race and motif begins.
  const SClipFrame first{at.clip, 0};
  PaintBackdrop(picture, first, true);
  const double cx = picture.width / 2.0, cy = picture.height / 2.0;
  // The last radius equals the distance to the corner, so no pixel is farther away and nothing
  // stays black.
  const double radius = at.Progress() * std::hypot(cx, cy);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (std::hypot(x - cx, y - cy) > radius)
        PutPixel(picture, x, y, {0, 0, 0});
}

// Two doors close from the sides; what they do not cover is a hole.
void PaintShutter(SRgbaPicture& picture, const SClipFrame& at)
{
  const int w = picture.width, h = picture.height;
  // Rounded up so that the doors meet in an odd width too: at 101 the last frame gives 51 for
  // each, overlapping by one column instead of leaving a gap.
  const int covered = static_cast<int>(std::ceil(at.Progress() * w / 2.0));
  for (int side = 0; side < 2; ++side)
  {
    const int left = side == 0 ? 0 : w - covered, right = side == 0 ? covered : w;
    for (int y = 0; y < h; ++y)
      for (int x = left; x < right; ++x)
        PutPixel(picture, x, y, Mix({28, 20, 16}, {56, 40, 28}, ClipHash(x / 16, y / 4, 5) * 0.6));
    const int edge = side == 0 ? right - 3 : left;
    if (covered > 0)
      FillRect(picture, edge, 0, edge + 3, h, {200, 150, 60});
  }
}
}

bool IsClipKind(const std::string& kind)
{
  // The kinds that PaintClipFrame serves within this file; a new one needs its name here and a
  // branch there. The capital's and the battle's kinds are asked of their own painters.
  static const char* const kinds[] = {"backdrop", "black",    "reveal",  "shutter", "emblem",
                                      "turn",     "portrait", "sign",    "victory", "defeat",
                                      "title",    "scroll",   "chapter", "skirmish"};
  return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds) || IsCapitalClipKind(kind) ||
         IsBattleClipKind(kind);
}

bool IsTransparentClipKind(const std::string& kind)
{
  // PaintClipFrame leaves out the black ground for these kinds, so pixels their painters do not
  // touch remain as MakePicture made them.
  return kind == "shutter" || kind == "sign" || IsCapitalClipKind(kind) || IsBattleClipKind(kind);
}

bool PaintClipFrame(const SClipSpec& clip, int frame, const std::string& folder, SRgbaPicture& picture,
                    std::string& reason, const UnitFigureBank* unitFigures, const SRgbaPicture* figure)
{
  // The caller's picture is replaced before anything can fail, so its old content is gone even
  // when the result is false.
  picture = MakePicture(clip.width, clip.height);
  const SClipFrame at{clip, frame};
  // This fill is also the whole of the "black" kind, which has no painter and just passes the last
  // test below.
  if (!IsTransparentClipKind(clip.kind))
    FillRect(picture, 0, 0, clip.width, clip.height, {0, 0, 0});
  if (IsCapitalClipKind(clip.kind))
    PaintCapitalClipFrame(clip, frame, picture);
  else if (clip.kind == "backdrop")
    PaintBackdrop(picture, at, true);
  else if (clip.kind == "reveal")
    PaintReveal(picture, at);
  else if (clip.kind == "shutter")
    PaintShutter(picture, at);
  else if (clip.kind == "emblem")
    PaintEmblem(picture, at);
  else if (clip.kind == "turn")
    PaintTurn(picture, at);
  else if (clip.kind == "portrait" && figure != nullptr)
    PaintLordPortrait(picture, at, *figure);
  else if (clip.kind == "portrait")
    PaintPortrait(picture, at);
  else if (clip.kind == "sign")
    PaintSign(picture, at);
  else if (clip.kind == "victory" || clip.kind == "defeat")
    PaintEnding(picture, at, clip.kind == "victory");
  else if (clip.kind == "title")
    PaintTitle(picture, at);
  else if (clip.kind == "scroll")
    return PaintScroll(picture, at, folder, reason);
  else if (clip.kind == "chapter")
    return PaintChapter(picture, at, folder, reason, unitFigures);
  else if (clip.kind == "skirmish")
    return PaintSkirmish(picture, at, reason);
  else if (clip.kind != "black")
  {
    reason = "unknown kind '" + clip.kind + "'";
    return false;
  }
  return true;
}
