#include "Content/Art/CapitalClipPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Media/ClipList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// 0 .. 1 around the loop, the last frame one step before the first.
double CapitalClipPhase(const SClipSpec& clip, int frame)
{
  return clip.frames > 0 ? static_cast<double>(frame) / clip.frames : 0.0;
}

void CapitalClipPut(SRgbaPicture& picture, int x, int y, const SRgb& colour)
{
  if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
    PutPixel(picture, x, y, colour);
}

// The pole stands at the left edge; the cloth hangs from its top and a wave
// runs along it, lighter where it faces the sky.
void PaintCapitalFlag(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const SRgb cloth = RaceColour(clip.Number("race", 4));
  const SRgb pole{70, 50, 30};
  for (int y = 0; y < picture.height; ++y)
  {
    CapitalClipPut(picture, 1, y, pole);
    CapitalClipPut(picture, 2, y, clipink::Scaled(pole, 0.7));
  }
  CapitalClipPut(picture, 1, 0, {230, 200, 90});
  CapitalClipPut(picture, 2, 0, {230, 200, 90});
  const double phase = CapitalClipPhase(clip, frame);
  const int length = picture.width - 4;
  const int depth = std::max(4, picture.height / 2 - 1);
  for (int i = 0; i < length; ++i)
  {
    const double along = static_cast<double>(i) / std::max(1, length - 1);
    const double angle = 2 * clipink::kPi * (along * 1.5 - phase);
    // The free end moves more than the end at the pole.
    const double lift = std::sin(angle) * along * depth * 0.35;
    const double light = 0.85 + 0.25 * std::cos(angle);
    const int top = 2 + static_cast<int>(std::lround(lift));
    // The stripe across the middle in a lighter shade of the race's colour;
    // a dark hem, so that the cloth reads against a sky of its own colour.
    const bool end = i == length - 1;
    for (int y = 0; y < depth; ++y)
    {
      const bool stripe = y >= depth / 3 && y < depth * 2 / 3;
      const bool hem = end || y == 0 || y == depth - 1;
      const SRgb colour = stripe ? clipink::Mix(cloth, {240, 230, 200}, 0.55) : cloth;
      CapitalClipPut(picture, 3 + i, top + y, clipink::Scaled(colour, hem ? 0.45 : light));
    }
  }
}

// Puffs leave the bottom in turn, grow, fade to a paler grey and drift
// with the wind; the loop holds whole puffs so that it joins.
void PaintCapitalSmoke(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  constexpr int kPuffs = 5;
  const double phase = CapitalClipPhase(clip, frame);
  const double w = picture.width, h = picture.height;
  for (int i = kPuffs - 1; i >= 0; --i)
  {
    const double age = std::fmod(phase + static_cast<double>(i) / kPuffs, 1.0);
    const double cy = h - 4 - age * (h - 8);
    const double cx = w / 2 + age * age * w * 0.3 + std::sin((age * 3 + i) * clipink::kPi) * 2;
    const double r = 2.5 + age * w * 0.22;
    const SRgb colour = clipink::Mix({70, 66, 64}, {176, 172, 168}, age);
    // Old puffs thin out: fewer of their pixels remain.
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
      {
        const double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
        if (d <= 1.0 && clipink::ClipHash(x, y, i) > age * 0.8 + d * 0.2)
          CapitalClipPut(picture, x, y, clipink::Scaled(colour, 1.05 - 0.2 * d));
      }
  }
}

// An iron bowl on a short leg, and tongues of flame above it whose heights
// follow two waves that return to their start at the loop's end.
void PaintCapitalFire(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  const bool witch = clip.Text("tint") == "witch";
  const SRgb core = witch ? SRgb{220, 255, 200} : SRgb{255, 240, 170};
  const SRgb body = witch ? SRgb{90, 220, 110} : SRgb{250, 160, 40};
  const SRgb edge = witch ? SRgb{30, 110, 60} : SRgb{190, 50, 20};
  const int w = picture.width, h = picture.height;
  const int bowl = h - h / 4;
  const SRgb iron{54, 50, 52};
  for (int y = bowl; y < h; ++y)
  {
    const int half = y < bowl + 3 ? w / 2 - 1 - (y - bowl) : 2;
    for (int x = w / 2 - half; x < w / 2 + half; ++x)
      CapitalClipPut(picture, x, y, y == bowl ? clipink::Scaled(iron, 1.5) : iron);
  }
  const double phase = CapitalClipPhase(clip, frame);
  const double reach = bowl - 1;
  for (int x = 1; x < w - 1; ++x)
  {
    const double across = std::abs(x - w / 2.0) / (w / 2.0);
    const double wave = 0.55 + 0.25 * std::sin(2 * clipink::kPi * (phase * 2 + x * 0.37)) +
                        0.2 * std::sin(2 * clipink::kPi * (phase * 3 - x * 0.21));
    const int height = static_cast<int>(reach * wave * (1.0 - across * across));
    for (int i = 0; i < height; ++i)
    {
      const double up = static_cast<double>(i) / std::max(1, height);
      const SRgb colour = up < 0.35 && across < 0.5 ? clipink::Mix(core, body, up / 0.35)
                                                    : clipink::Mix(body, edge, (up - 0.35) / 0.65);
      CapitalClipPut(picture, x, bowl - 1 - i, colour);
    }
  }
  // A spark rising at times.
  const int spark = static_cast<int>(phase * 4) % 2;
  const double rise = std::fmod(phase * 4, 1.0);
  CapitalClipPut(picture, w / 2 + (spark ? 2 : -2), static_cast<int>(bowl - reach * (0.6 + 0.4 * rise)),
                 core);
}

// A bird of three pixels' span or a bat: wings up on even beats, down on odd.
void PaintCapitalBird(SRgbaPicture& picture, int x, int y, bool wingsUp, bool bat)
{
  const SRgb body = bat ? SRgb{40, 30, 50} : SRgb{36, 34, 40};
  CapitalClipPut(picture, x, y, body);
  CapitalClipPut(picture, x + 1, y, body);
  const int wing = wingsUp ? -1 : 1;
  for (int i = 1; i <= 3; ++i)
  {
    const int tip = i == 3 ? wing : 0;
    CapitalClipPut(picture, x - i, y + tip + (i == 1 ? 0 : wing * (bat ? 0 : 1)), body);
    CapitalClipPut(picture, x + 1 + i, y + tip + (i == 1 ? 0 : wing * (bat ? 0 : 1)), body);
  }
  if (bat)
  {
    CapitalClipPut(picture, x - 2, y + 1, body);
    CapitalClipPut(picture, x + 3, y + 1, body);
  }
}

void PaintCapitalBirds(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  constexpr int kBirds = 4;
  if (frame == 0 || frame == clip.frames - 1)
    return;
  const bool bats = clip.Number("race", 4) == 3;
  const double t = static_cast<double>(frame) / std::max(1, clip.frames - 1);
  for (int i = 0; i < kBirds; ++i)
  {
    const double lag = i * 0.08;
    const int x = static_cast<int>((t - lag) * (picture.width + 40)) - 20 + (i % 2) * 6;
    const int y = picture.height / 2 + static_cast<int>((i - 1.5) * picture.height * 0.18) +
                  static_cast<int>(std::sin((t * 6 + i) * clipink::kPi) * 2);
    PaintCapitalBird(picture, x, y, (frame + i) % 2 == 0, bats);
  }
}
} // namespace

bool IsCapitalClipKind(const std::string& kind)
{
  return kind == "flag" || kind == "smoke" || kind == "fire" || kind == "birds";
}

void PaintCapitalClipFrame(const SClipSpec& clip, int frame, SRgbaPicture& picture)
{
  if (clip.kind == "flag")
    PaintCapitalFlag(clip, frame, picture);
  else if (clip.kind == "smoke")
    PaintCapitalSmoke(clip, frame, picture);
  else if (clip.kind == "fire")
    PaintCapitalFire(clip, frame, picture);
  else if (clip.kind == "birds")
    PaintCapitalBirds(clip, frame, picture);
}
