#include "Content/Art/PictureLikeness.h"

#include "Content/Art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The side of the square both pictures are fitted into: fine enough for a
// person's outline, coarse enough that a line a pixel off is no difference.
constexpr int kLikenessSide = 48;
// Two brightnesses are one where they lie within this many standard
// deviations of their pictures.
constexpr double kLikenessTolerance = 0.5;
// One thing: outlines that overlap this much, with this many pixels alike
// (two people of the sample art reach 91 % and 54 %; one body under another
// head 94 % and 61 %). Where colours count, a picture that differs from
// another in one part's colour only is another thing: the art's potions of
// one bottle with green, yellow or poisoned draughts reach 100 % and 64 %,
// its two golden vases 96 % and 88 %.
constexpr double kAlikeOutline = 0.9;
constexpr double kAlikePixels = 0.58;
constexpr double kAlikeColouredPixels = 0.75;

// A picture fitted into the square, as drawn flags and brightnesses as
// standard scores against its own drawn pixels.
struct SLikenessSample
{
  std::vector<bool> drawn;
  std::vector<double> score;
  std::vector<SRgb> colour;
};

// Whether a pixel stands out from the ground of a picture drawn on a plain
// square (the art's item icons on their dark ground): its colour lies far
// from the mean of the picture's outer ring.
constexpr int kLikenessGroundDistance = 48;

bool OnItsGround(const SRgbaPicture& picture)
{
  int drawn = 0;
  for (size_t i = 3; i < picture.rgba.size(); i += 4)
  {
    drawn += picture.rgba[i] >= 128 ? 1 : 0;
  }
  return drawn * 20 >= picture.width * picture.height * 19;
}

SRgb GroundOf(const SRgbaPicture& picture)
{
  long sum[3] = {0, 0, 0};
  long count = 0;
  for (int y = 0; y < picture.height; ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      if (x > 1 && y > 1 && x < picture.width - 2 && y < picture.height - 2)
      {
        continue;
      }
      const uint8_t* p = PixelAt(picture, x, y);
      for (int c = 0; c < 3; ++c)
      {
        sum[c] += p[c];
      }
      ++count;
    }
  }
  count = std::max(1L, count);
  return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
          static_cast<int>(sum[2] / count)};
}

int ColourDistance(const SRgb& a, const uint8_t* p)
{
  return std::abs(a.r - p[0]) + std::abs(a.g - p[1]) + std::abs(a.b - p[2]);
}

// The picture with its plain ground made transparent, where it has one.
SRgbaPicture WithoutGround(const SRgbaPicture& picture)
{
  if (picture.width < 8 || picture.height < 8 || !OnItsGround(picture))
  {
    return picture;
  }
  SRgbaPicture out = picture;
  const SRgb ground = GroundOf(picture);
  for (int y = 0; y < out.height; ++y)
  {
    for (int x = 0; x < out.width; ++x)
    {
      uint8_t* p = PixelAt(out, x, y);
      const bool edge = x < 3 || y < 3 || x >= out.width - 3 || y >= out.height - 3;
      if (edge || ColourDistance(ground, p) < kLikenessGroundDistance)
      {
        p[3] = 0;
      }
    }
  }
  return out;
}

SLikenessSample Sample(const SRgbaPicture& picture)
{
  SLikenessSample sample;
  const int cells = kLikenessSide * kLikenessSide;
  sample.drawn.assign(cells, false);
  sample.score.assign(cells, 0.0);
  sample.colour.assign(cells, SRgb{0, 0, 0});
  const SRgbaPicture trimmed = TrimPicture(WithoutGround(TrimPicture(picture)));
  if (trimmed.width <= 0)
  {
    return sample;
  }
  const SRgbaPicture fitted = FitPicture(trimmed, kLikenessSide, kLikenessSide);
  double sum = 0;
  double squares = 0;
  int count = 0;
  for (int i = 0; i < cells; ++i)
  {
    const uint8_t* p = PixelAt(fitted, i % kLikenessSide, i / kLikenessSide);
    if (p[3] < 128)
    {
      continue;
    }
    const double luma = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    sample.drawn[i] = true;
    sample.score[i] = luma;
    sample.colour[i] = {p[0], p[1], p[2]};
    sum += luma;
    squares += luma * luma;
    ++count;
  }
  if (count == 0)
  {
    return sample;
  }
  const double mean = sum / count;
  const double deviation = std::sqrt(std::max(1.0, squares / count - mean * mean));
  for (int i = 0; i < cells; ++i)
  {
    sample.score[i] = sample.drawn[i] ? (sample.score[i] - mean) / deviation : 0.0;
  }
  return sample;
}

// Two colours are one where they lie this near (the sum over red, green
// and blue).
constexpr int kLikenessColourDistance = 90;

bool SameColour(const SRgb& a, const SRgb& b)
{
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kLikenessColourDistance;
}

SLikeness Compare(const SLikenessSample& a, const SLikenessSample& b, bool mirrored, ELikenessColours colours)
{
  int both = 0;
  int either = 0;
  int alike = 0;
  for (int y = 0; y < kLikenessSide; ++y)
  {
    for (int x = 0; x < kLikenessSide; ++x)
    {
      const int i = y * kLikenessSide + x;
      const int j = y * kLikenessSide + (mirrored ? kLikenessSide - 1 - x : x);
      if (!a.drawn[i] && !b.drawn[j])
      {
        continue;
      }
      ++either;
      if (a.drawn[i] && b.drawn[j])
      {
        ++both;
        const bool colour = colours == ELikenessColours::kIgnored || SameColour(a.colour[i], b.colour[j]);
        alike += colour && std::abs(a.score[i] - b.score[j]) <= kLikenessTolerance ? 1 : 0;
      }
    }
  }
  if (either == 0)
  {
    return {};
  }
  return {static_cast<double>(both) / either, static_cast<double>(alike) / either};
}

SLikeness Closer(const SLikeness& a, const SLikeness& b)
{
  return a.outline + a.pixels >= b.outline + b.pixels ? a : b;
}
}

SLikeness LikenessOf(const SRgbaPicture& first, const SRgbaPicture& second, ELikenessColours colours)
{
  const SLikenessSample a = Sample(first);
  const SLikenessSample b = Sample(second);
  return Closer(Compare(a, b, false, colours), Compare(a, b, true, colours));
}

bool LooksAlike(const SLikeness& likeness, ELikenessColours colours)
{
  const double pixels = colours == ELikenessColours::kCount ? kAlikeColouredPixels : kAlikePixels;
  return likeness.outline >= kAlikeOutline && likeness.pixels >= pixels;
}

std::string DescribeLikeness(const SLikeness& likeness)
{
  char text[64];
  std::snprintf(text, sizeof(text), "outline %d %%, pixels %d %%",
                static_cast<int>(likeness.outline * 100 + 0.5),
                static_cast<int>(likeness.pixels * 100 + 0.5));
  return text;
}

std::vector<std::string> FindLookalikes(const std::vector<SNamedLayer>& candidates,
                                        const std::vector<SNamedLayer>& others, bool within,
                                        ELikenessColours colours)
{
  std::vector<std::string> findings;
  auto check = [&](const SNamedLayer& candidate, const SNamedLayer& other)
  {
    const SLikeness likeness = LikenessOf(candidate.picture, other.picture, colours);
    if (LooksAlike(likeness, colours))
    {
      findings.push_back(candidate.name + " looks like " + other.name + " (" + DescribeLikeness(likeness) +
                         ")");
    }
  };
  for (size_t i = 0; i < candidates.size(); ++i)
  {
    for (const SNamedLayer& other : others)
    {
      check(candidates[i], other);
    }
    for (size_t j = i + 1; within && j < candidates.size(); ++j)
    {
      check(candidates[i], candidates[j]);
    }
  }
  return findings;
}
