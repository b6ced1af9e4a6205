/*
 * Paints one frame of a spell's clip into a fresh picture. PaintSpellClipFrame bundles the clip,
 * the frame number, the two inks and the middle of the cell into one SSpellFrame, then hands it to
 * PaintCast or, by way of PaintEffect and PaintStrike, to the painter that the clip's category and
 * source call for. The painters keep no state between frames: each works out its shapes from T(),
 * the frame's place in the clip, and from ClipHash, so a frame can be painted without the ones
 * before it.
 */
#include "Content/Art/SpellClipPainter.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace ink = clipink;

// The colours of a source: its bright core and its deep edge.
struct SSpellInk
{
  SRgb core;
  SRgb edge;
};

SSpellInk SpellInkOf(const std::string& source)
{
  const struct
  {
    const char* source;
    SSpellInk ink;
  } inks[] = {{"fire", {{255, 220, 110}, {200, 60, 20}}},    {"frost", {{235, 245, 255}, {90, 150, 220}}},
              {"storm", {{250, 250, 255}, {120, 140, 255}}}, {"death", {{190, 230, 150}, {40, 80, 40}}},
              {"earth", {{220, 190, 130}, {110, 76, 40}}},   {"life", {{255, 250, 220}, {230, 190, 90}}},
              {"mind", {{240, 200, 255}, {130, 60, 190}}}};
  for (const auto& entry : inks)
    if (source == entry.source)
      return entry.ink;
  // A source that is not in the table gets the last entry, the mind's; the index must follow when
  // entries are added or moved.
  return inks[6].ink;
}

// What the painters share for one frame. It holds the clip by reference, so it must not outlive
// it, and it is filled by position, so the order of the fields matters.
struct SSpellFrame
{
  const SClipSpec& clip;
  int frame;
  SSpellInk ink;
  double cx;
  double cy;
  // Runs from 0 at the first frame to 1 at the last: of 9 frames, frame 4 gives 4 / 8 = 0.5. A
  // clip of one frame counts as finished, which also avoids a division by zero.
  double T() const { return clip.frames > 1 ? static_cast<double>(frame) / (clip.frames - 1) : 1.0; }
};

// A soft ring on the ground around the cell.
void GroundRing(SRgbaPicture& picture, const SSpellFrame& at, double radius, double width, const SRgb& colour)
{
  // The ring is made of 64 separate dots. At radius 30 neighbours lie at most about 2.9 pixels
  // apart, so a much wider ring would need more of them to look closed.
  for (int i = 0; i < 64; ++i)
  {
    const double angle = i * 2 * ink::kPi / 64;
    // Halving the height makes the circle seem to lie on the ground, 14 pixels below the middle of
    // the effect.
    ink::FillEllipse(picture, at.cx + std::cos(angle) * radius, at.cy + 14 + std::sin(angle) * radius * 0.5,
                     width, width * 0.6, colour);
  }
}

void PaintCast(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  // Motes come down in a narrowing spiral and meet at the middle frame.
  const double gather = std::min(1.0, t * 2);
  for (int i = 0; i < 16; ++i)
  {
    const double angle = i * 2 * ink::kPi / 16 + t * 6;
    // The distance shrinks from 36 pixels to 2 at half time and stays there, while the angle goes
    // on turning, by 6 radians over the whole clip.
    const double radius = (1 - gather) * 34 + 2;
    const double height = (1 - gather) * 30 * ink::ClipHash(i, 1, 11);
    ink::FillEllipse(picture, at.cx + std::cos(angle) * radius,
                     at.cy + std::sin(angle) * radius * 0.5 - height, 1.6, 1.6,
                     ink::Mix(at.ink.core, at.ink.edge, ink::ClipHash(i, 2, 11)));
  }
  // The flash is 0 up to t = 0.25, 1 at 0.5 and 0 again from 0.75; outside it the glow keeps a
  // strength of 0.3.
  const double flash = std::max(0.0, 1.0 - std::fabs(t - 0.5) * 4);
  ink::Glow(picture, at.cx, at.cy, 6 + 18 * flash, at.ink.core, at.ink.edge, 0.3 + flash, at.frame);
  GroundRing(picture, at, 10 + 20 * t, 1.2, at.ink.edge);
}

void PaintBurst(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  ink::Glow(picture, at.cx, at.cy, 10 + 30 * t, at.ink.core, at.ink.edge, 1.2 - t, at.frame);
  for (int i = 0; i < 20; ++i)
  {
    const double angle = i * 2 * ink::kPi / 20 + ink::ClipHash(i, 3, 13);
    // The sparks fly out in proportion to t, each at its own speed, and the t * 12 below lifts the
    // whole burst as it spreads.
    const double reach = t * 40 * (0.6 + 0.4 * ink::ClipHash(i, 4, 13));
    ink::FillEllipse(picture, at.cx + std::cos(angle) * reach, at.cy + std::sin(angle) * reach * 0.6 - t * 12,
                     1.8 * (1 - t) + 0.6, 1.8 * (1 - t) + 0.6, ink::Mix(at.ink.core, at.ink.edge, t));
  }
}

void PaintShards(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  for (int i = 0; i < 9; ++i)
  {
    const double angle = i * 2 * ink::kPi / 9;
    // A shard is full grown at t = 0.4, holds until 0.75 and shrinks to nothing at 1: at 0.875 the
    // second factor is 1 - 0.125 * 4 = 0.5.
    const double grow = std::min(1.0, t * 2.5) * (1 - std::max(0.0, t - 0.75) * 4);
    const double length = (10 + 10 * ink::ClipHash(i, 5, 17)) * grow;
    const double bx = at.cx + std::cos(angle) * 6, by = at.cy + std::sin(angle) * 3;
    drawkit::FillPolygon(picture,
                         {{bx - 2, by}, {bx + std::cos(angle) * length * 0.5, by - length}, {bx + 2, by}},
                         ink::Mix(at.ink.core, at.ink.edge, 0.3 + 0.4 * ink::ClipHash(i, 6, 17)));
  }
  ink::Glow(picture, at.cx, at.cy, 12, at.ink.core, at.ink.edge, 0.8 - t * 0.8, at.frame);
}

void PaintBolt(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  // A forked bolt strikes in the first half and flickers out.
  if (t < 0.6 && at.frame % 2 == 0)
  {
    // Only even frames with t below 0.6 get here, which makes the bolt flicker: of 10 frames, 0, 2
    // and 4 show it.
    double x = at.cx + 10, y = 2;
    while (y < at.cy)
    {
      // The frame goes into the hash, so the bolt takes another path each time it shows.
      const double nx = at.cx + (ink::ClipHash(static_cast<int>(y), at.frame, 19) - 0.5) * 14;
      const double ny = y + 8;
      // Steps of 8 pixels can overshoot the middle, so the last one is cut there: with cy = 40 the
      // joints lie at 2, 10, 18, 26, 34 and 40. The thin core is stroked second so that the wide
      // edge does not hide it.
      ink::Stroke(picture, x, y, nx, std::min(ny, at.cy), 2.2, at.ink.edge);
      ink::Stroke(picture, x, y, nx, std::min(ny, at.cy), 0.9, at.ink.core);
      x = nx;
      y = ny;
    }
  }
  ink::Glow(picture, at.cx, at.cy, 8 + 14 * t, at.ink.core, at.ink.edge, 1.0 - t, at.frame);
}

void PaintSkull(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  const double rise = t * 24;
  for (int i = 0; i < 10; ++i)
    ink::Glow(picture, at.cx + std::sin(t * 5 + i) * 10, at.cy - rise * ink::ClipHash(i, 7, 23) - 4, 6,
              at.ink.edge, ink::Scaled(at.ink.edge, 0.5), 0.9 - t * 0.6, at.frame * 10 + i);
  if (t > 0.15 && t < 0.85)
  {
    // The skull climbs 12 pixels over a whole clip. Head, jaw and eye sockets are painted in this
    // order because the sockets must end up on top.
    const double sy = at.cy - 14 - rise * 0.5;
    ink::FillEllipse(picture, at.cx, sy, 8, 7, at.ink.core);
    ink::FillRect(picture, static_cast<int>(at.cx - 4), static_cast<int>(sy + 5), static_cast<int>(at.cx + 5),
                  static_cast<int>(sy + 10), at.ink.core);
    ink::FillEllipse(picture, at.cx - 3, sy, 2, 2.2, {10, 20, 10});
    ink::FillEllipse(picture, at.cx + 3, sy, 2, 2.2, {10, 20, 10});
  }
}

void PaintRocks(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  for (int i = 0; i < 8; ++i)
  {
    const double angle = i * 2 * ink::kPi / 8 + 0.3;
    const double out = 6 + t * 22;
    // The rocks leap along half a sine wave: highest near t = 0.36, down again near 0.71. The min
    // holds them there, where the sine would otherwise turn negative and sink them; they still
    // slide outwards.
    const double up = std::sin(std::min(1.0, t * 1.4) * ink::kPi) * (10 + 8 * ink::ClipHash(i, 8, 29));
    const double x = at.cx + std::cos(angle) * out, y = at.cy + std::sin(angle) * out * 0.5 - up;
    drawkit::FillPolygon(picture, drawkit::Regular(x, y, 3.5, 5, i), ink::Mix(at.ink.edge, at.ink.core, 0.3));
  }
  GroundRing(picture, at, 6 + 16 * t, 1.5, ink::Scaled(at.ink.edge, 0.7));
}

void PaintRings(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  for (int ring = 0; ring < 3; ++ring)
  {
    // The rings run a third of a cycle apart and start again at the middle after reaching the rim:
    // at t = 0.5 they stand at 0.5, 0.83 and 0.17. At t = 1 they are back where they were at 0.
    const double r = std::fmod(t + ring / 3.0, 1.0);
    GroundRing(picture, at, 4 + r * 30, 1.2, ink::Mix(at.ink.core, at.ink.edge, r));
  }
}

void PaintSmoke(SRgbaPicture& picture, const SSpellFrame& at, double spread)
{
  const double t = at.T();
  for (int i = 0; i < 14; ++i)
  {
    const double angle = i * 2 * ink::kPi / 14 + t * 2;
    // The puffs begin at 0.4 of their final distance, so the cloud is already wide in the first
    // frame.
    const double reach = spread * (0.4 + 0.6 * t) * (0.5 + 0.5 * ink::ClipHash(i, 9, 31));
    ink::Glow(picture, at.cx + std::cos(angle) * reach, at.cy + std::sin(angle) * reach * 0.5 - t * 8,
              6 + 4 * ink::ClipHash(i, 10, 31), ink::Scaled(at.ink.edge, 0.8), ink::Scaled(at.ink.edge, 0.45),
              1.0 - t * 0.8, at.frame * 14 + i);
  }
}

void PaintRising(SRgbaPicture& picture, const SSpellFrame& at, bool rays)
{
  const double t = at.T();
  ink::Glow(picture, at.cx, at.cy, 16, at.ink.core, at.ink.edge, 0.9 - 0.6 * t, at.frame);
  for (int i = 0; i < 12; ++i)
  {
    const double x = at.cx + (ink::ClipHash(i, 11, 37) - 0.5) * 36;
    // A spark climbs 44 pixels and starts again from 10 below the middle; its hash shifts the
    // start so that the sparks do not climb in step. With a hash of 0.75 at t = 0.5 the remainder
    // is 0.25, which is 11 pixels up.
    const double y = at.cy + 10 - std::fmod(t + ink::ClipHash(i, 12, 37), 1.0) * 44;
    if (rays)
      ink::Stroke(picture, x, y, x, y - 8, 1.2, at.ink.core);
    else
      ink::FillEllipse(picture, x, y, 1.4, 1.4, at.ink.core);
  }
}

void PaintCircle(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  GroundRing(picture, at, 28 * std::min(1.0, t * 2), 1.2, at.ink.edge);
  GroundRing(picture, at, 20 * std::min(1.0, t * 2), 0.9, at.ink.core);
  // Runes turn about the circle; a pillar of light rises from it.
  for (int i = 0; i < 6; ++i)
  {
    // The runes keep 24 pixels from the centre, midway between the circles' full radii of 20 and
    // 28.
    const double angle = i * ink::kPi / 3 + t * 2;
    drawkit::FillPolygon(
        picture, drawkit::Star(at.cx + std::cos(angle) * 24, at.cy + 14 + std::sin(angle) * 12, 3, 1.2, 4),
        at.ink.core);
  }
  // The pillar grows from the ground to 72 pixels at t = 1, which can reach above a low picture,
  // hence the check on y. Hashing with the frame leaves out other pixels each time, so the light
  // flickers.
  if (t > 0.4)
    for (int y = static_cast<int>(at.cy + 14 - (t - 0.4) * 120); y < at.cy + 14; ++y)
      for (int x = static_cast<int>(at.cx - 5); x <= at.cx + 5; ++x)
        if (y >= 0 && ink::ClipHash(x, y, at.frame) < 0.6)
          PutPixel(picture, x, y, ink::Mix(at.ink.core, at.ink.edge, std::fabs(x - at.cx) / 6));
}

void PaintWind(SRgbaPicture& picture, const SSpellFrame& at, bool clearing)
{
  const double t = at.T();
  for (int arc = 0; arc < 4; ++arc)
    for (int i = 0; i < 14; ++i)
    {
      // An arc's 14 dots span 13 * 0.12 = 1.56 radians, almost the quarter turn to the next arc.
      const double angle = arc * ink::kPi / 2 + i * 0.12 + t * (clearing ? 3 : 8);
      // Clearing drives the arcs out from 8 to 42 pixels; otherwise they draw in from 26 to 14.
      // Each dot lies 0.6 further in than the one before, 7.8 at the last, so the radius stays
      // above 0 even when starting from 8.
      const double radius = (clearing ? 8 + t * 34 : 26 - t * 12) - i * 0.6;
      ink::FillEllipse(picture, at.cx + std::cos(angle) * radius, at.cy + std::sin(angle) * radius * 0.5, 1.1,
                       1.1, ink::Mix(at.ink.core, at.ink.edge, i / 14.0));
    }
}

void PaintShimmer(SRgbaPicture& picture, const SSpellFrame& at)
{
  const double t = at.T();
  // The threshold falls to 0 at the last frame, which thins the pixels out. The sine keeps a band
  // about every 8 rows, and the bands move up some 30 rows over the clip.
  for (int y = static_cast<int>(at.cy - 30); y < at.cy + 16; ++y)
    for (int x = static_cast<int>(at.cx - 14); x <= at.cx + 14; ++x)
      if (y >= 0 && ink::ClipHash(x, y, at.frame) < 0.25 * (1 - t) &&
          std::fabs(std::sin(y * 0.4 + t * 12)) > 0.6)
        PutPixel(picture, x, y, ink::Mix(at.ink.core, at.ink.edge, ink::ClipHash(y, x, 41)));
}

// The last branch serves life and also a source that is not listed, which then shows rays in the
// inks SpellInkOf falls back to.
void PaintStrike(SRgbaPicture& picture, const SSpellFrame& at)
{
  const std::string source = at.clip.Text("source");
  if (source == "fire")
    PaintBurst(picture, at);
  else if (source == "frost")
    PaintShards(picture, at);
  else if (source == "storm")
    PaintBolt(picture, at);
  else if (source == "death")
    PaintSkull(picture, at);
  else if (source == "earth")
    PaintRocks(picture, at);
  else if (source == "mind")
    PaintRings(picture, at);
  else
    PaintRising(picture, at, true);
}

// Smoke, rising light and wind each serve two categories, told apart by the last argument.
// Category 1 has no case of its own: it shares the default with numbers that are not listed.
void PaintEffect(SRgbaPicture& picture, const SSpellFrame& at)
{
  switch (at.clip.Number("category", 1))
  {
  case 2:
    PaintSmoke(picture, at, 26);
    break;
  case 3:
    PaintRising(picture, at, false);
    break;
  case 4:
    PaintRising(picture, at, true);
    break;
  case 5:
    PaintCircle(picture, at);
    break;
  case 6:
    PaintSmoke(picture, at, 40);
    break;
  case 7:
    PaintWind(picture, at, true);
    break;
  case 8:
    PaintWind(picture, at, false);
    break;
  case 9:
    PaintShimmer(picture, at);
    break;
  default:
    PaintStrike(picture, at);
    break;
  }
}
}

// These names must stay in step with the branches of PaintSpellClipFrame, or a kind accepted here
// would be refused there.
bool IsSpellClipKind(const std::string& kind)
{
  return kind == "spellcast" || kind == "spelleffect";
}

// The picture is replaced before the kind is looked at, so after an unknown kind the caller's old
// picture is gone too. The reason is written only on failure.
bool PaintSpellClipFrame(const SClipSpec& clip, int frame, SRgbaPicture& picture, std::string& reason)
{
  picture = MakePicture(clip.width, clip.height);
  // The cell's middle sits a little below the clip's: the effects rise.
  const SSpellFrame at{clip, frame, SpellInkOf(clip.Text("source")), clip.width / 2.0, clip.height * 0.56};
  if (clip.kind == "spellcast")
    PaintCast(picture, at);
  else if (clip.kind == "spelleffect")
    PaintEffect(picture, at);
  else
  {
    reason = clip.name + ": unknown kind '" + clip.kind + "'";
    return false;
  }
  return true;
}
