/*
 * Pixel operations on pictures held as rows of four RGBA bytes. Most of them start from
 * MakePicture, whose zeroed bytes are transparent, and return a new picture, while PutPixel,
 * OverlayPicture and the recolourings change the one they are given. Trimming, overlaying and
 * shadows count a pixel as solid from alpha 128, whereas the recolourings skip only alpha 0.
 * FitPicture chains ScalePicture and OverlayPicture, so the soft edges of scaling meet the solid
 * test there.
 */
#include "Content/Art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Gives hue in degrees from 0 to below 360, saturation and value from 0 to 1. Greys have no hue
// and report 0, which also avoids dividing by a zero spread.
void Hsv(const uint8_t* p, double& hue, double& saturation, double& value)
{
  const double r = p[0] / 255.0;
  const double g = p[1] / 255.0;
  const double b = p[2] / 255.0;
  const double high = std::max({r, g, b});
  const double low = std::min({r, g, b});
  value = high;
  saturation = high > 0 ? (high - low) / high : 0;
  if (high == low)
  {
    hue = 0;
    return;
  }
  if (high == r)
  {
    // Adding 6 before fmod keeps the result positive when blue exceeds green, as fmod keeps its
    // dividend's sign: (255, 0, 128) gives about 330, not -30.
    hue = 60 * std::fmod((g - b) / (high - low) + 6, 6.0);
  }
  else if (high == g)
  {
    hue = 60 * ((b - r) / (high - low) + 2);
  }
  else
  {
    hue = 60 * ((r - g) / (high - low) + 4);
  }
}

// Rounds, then limits, so that a sum past the byte range saturates: 300 becomes 255 and does not
// wrap to 44.
uint8_t Clamp(double v)
{
  return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}
}

SRgbaPicture MakePicture(int width, int height)
{
  SRgbaPicture picture;
  picture.width = std::max(0, width);
  picture.height = std::max(0, height);
  // The cast comes first so that the product is computed in size_t and large sizes do not overflow
  // int.
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  return picture;
}

// Points outside the picture are dropped, so painters may draw past its edges. The pixel becomes
// fully opaque; nothing is blended.
void PutPixel(SRgbaPicture& picture, int x, int y, const SRgb& colour)
{
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
  {
    return;
  }
  uint8_t* p = PixelAt(picture, x, y);
  p[0] = Clamp(colour.r);
  p[1] = Clamp(colour.g);
  p[2] = Clamp(colour.b);
  p[3] = 255;
}

SRgbaPicture CropPicture(const SRgbaPicture& picture, int x, int y, int width, int height)
{
  const int left = std::clamp(x, 0, picture.width);
  const int top = std::clamp(y, 0, picture.height);
  // The far edges use the unclamped x and y, so a cut rectangle shrinks and does not slide: x = -5
  // with width 8 keeps columns 0 to 2. Clamping from `left` makes a rectangle wholly outside come
  // out empty, never negative.
  const int right = std::clamp(x + width, left, picture.width);
  const int bottom = std::clamp(y + height, top, picture.height);
  SRgbaPicture out = MakePicture(right - left, bottom - top);
  for (int row = 0; row < out.height; ++row)
  {
    std::copy_n(PixelAt(picture, left, top + row), static_cast<size_t>(out.width) * 4, PixelAt(out, 0, row));
  }
  return out;
}

SRgbaPicture TrimPicture(const SRgbaPicture& picture)
{
  // The bounds start inside out, so the first solid pixel sets all four, and `right` stays -1 when
  // there is none.
  int left = picture.width;
  int top = picture.height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < picture.height; ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      if (PixelAt(picture, x, y)[3] >= 128)
      {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0)
  {
    return MakePicture(0, 0);
  }
  return CropPicture(picture, left, top, right - left + 1, bottom - top + 1);
}

SRgbaPicture ScalePicture(const SRgbaPicture& picture, int width, int height)
{
  SRgbaPicture out = MakePicture(width, height);
  if (picture.width == 0 || picture.height == 0)
  {
    return out;
  }
  // Each target pixel covers a rectangle of the source. From 3 columns to 2 the ratio is 1.5, so
  // target column 0 takes all of source column 0 and half of column 1.
  const double sx = static_cast<double>(picture.width) / width;
  const double sy = static_cast<double>(picture.height) / height;
  for (int y = 0; y < height; ++y)
  {
    const double y0 = y * sy;
    const double y1 = std::max(y0 + 1e-9, (y + 1) * sy);
    for (int x = 0; x < width; ++x)
    {
      const double x0 = x * sx;
      const double x1 = std::max(x0 + 1e-9, (x + 1) * sx);
      double sum[4] = {0, 0, 0, 0};
      double area = 0;
      for (int py = static_cast<int>(y0); py < std::min(picture.height, static_cast<int>(std::ceil(y1)));
           ++py)
      {
        const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
        for (int px = static_cast<int>(x0); px < std::min(picture.width, static_cast<int>(std::ceil(x1)));
             ++px)
        {
          const double w = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
          if (w <= 0)
          {
            continue;
          }
          const uint8_t* p = PixelAt(picture, px, py);
          // Colour is weighted by alpha as well as by area, so the hidden colour of transparent
          // pixels does not bleed into the edges.
          const double a = p[3] / 255.0;
          sum[0] += p[0] * a * w;
          sum[1] += p[1] * a * w;
          sum[2] += p[2] * a * w;
          sum[3] += a * w;
          area += w;
        }
      }
      uint8_t* q = PixelAt(out, x, y);
      if (area <= 0 || sum[3] <= 0)
      {
        continue;
      }
      // Colour is divided by the summed alpha, alpha by the whole area. An opaque 200 and a clear
      // pixel in equal parts give colour 200 with alpha 128, which still counts as solid.
      q[0] = Clamp(sum[0] / sum[3]);
      q[1] = Clamp(sum[1] / sum[3]);
      q[2] = Clamp(sum[2] / sum[3]);
      q[3] = Clamp(255.0 * sum[3] / area);
    }
  }
  return out;
}

SRgbaPicture FitPicture(const SRgbaPicture& picture, int width, int height)
{
  SRgbaPicture out = MakePicture(width, height);
  if (picture.width == 0 || picture.height == 0)
  {
    return out;
  }
  // The tighter side decides the scale: 40x80 into 72x60 takes 0.75, becomes 30x60 and is placed
  // at x = 21, y = 0. Small pictures are enlarged by the same rule.
  const double scale =
      std::min(static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
  // At least one pixel each way, so that a very thin picture does not round away to nothing.
  const int w = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  OverlayPicture(out, ScalePicture(picture, w, h), (width - w) / 2, height - h);
  return out;
}

SRgbaPicture MirrorPicture(const SRgbaPicture& picture)
{
  SRgbaPicture out = MakePicture(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      std::copy_n(PixelAt(picture, x, y), 4, PixelAt(out, picture.width - 1 - x, y));
    }
  }
  return out;
}

void OverlayPicture(SRgbaPicture& base, const SRgbaPicture& top, int x, int y)
{
  for (int row = 0; row < top.height; ++row)
  {
    for (int col = 0; col < top.width; ++col)
    {
      const int bx = x + col;
      const int by = y + row;
      const uint8_t* p = PixelAt(top, col, row);
      if (bx < 0 || by < 0 || bx >= base.width || by >= base.height || p[3] < 128)
      {
        continue;
      }
      // The pixel is copied with its own alpha, not blended with what lies below.
      std::copy_n(p, 4, PixelAt(base, bx, by));
    }
  }
}

bool ParseRecolour(const std::string& text, ERecolour& recolour)
{
  if (text.empty() || text == "none")
  {
    recolour = ERecolour::kNone;
  }
  else if (text == "fire")
  {
    recolour = ERecolour::kFire;
  }
  else if (text == "ash")
  {
    recolour = ERecolour::kAsh;
  }
  else if (text == "pale")
  {
    recolour = ERecolour::kPale;
  }
  else if (text == "amber")
  {
    recolour = ERecolour::kAmber;
  }
  else if (text == "stone")
  {
    recolour = ERecolour::kStone;
  }
  else
  {
    // An unknown word leaves `recolour` as it was; the empty text counts as "none".
    return false;
  }
  return true;
}

void RecolourTeam(SRgbaPicture& picture, const SRgb& colour)
{
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
  {
    uint8_t* p = &picture.rgba[i];
    if (p[3] == 0)
    {
      continue;
    }
    double hue = 0;
    double saturation = 0;
    double value = 0;
    Hsv(p, hue, saturation, value);
    // The team colour of the imported figures is a magenta ramp.
    if (hue < 300 || hue > 345 || saturation < 0.25 || value < 0.15)
    {
      continue;
    }
    // Paler pixels are dimmed: value 1 at saturation 0.5 gives 1 - 0.55 * 0.5 = 0.725, while full
    // saturation keeps its value.
    const double light = value * (1.0 - 0.55 * (1.0 - saturation));
    // Only light above 0.75 is lifted towards white. At light 1 the lift is 0.5 and adds 51 to
    // each channel, so a team channel of 100 ends at 166.
    const double lift = std::max(0.0, light - 0.75) * 2.0;
    p[0] = Clamp(colour.r * light * 1.15 + 255 * lift * 0.4);
    p[1] = Clamp(colour.g * light * 1.15 + 255 * lift * 0.4);
    p[2] = Clamp(colour.b * light * 1.15 + 255 * lift * 0.4);
  }
}

void Recolour(SRgbaPicture& picture, ERecolour recolour)
{
  if (recolour == ERecolour::kNone)
  {
    return;
  }
  const SColourRamp& ember = ArtRamp(kRampEmber);
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
  {
    uint8_t* p = &picture.rgba[i];
    if (p[3] == 0)
    {
      continue;
    }
    // The weights add up to 1, so luma runs from 0 for black to 1 for white.
    const double luma = (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
    if (recolour == ERecolour::kFire)
    {
      const SRgb fire = ember.At(luma * 1.1);
      p[0] = Clamp(0.25 * p[0] + 0.75 * fire.r);
      p[1] = Clamp(0.25 * p[1] + 0.75 * fire.g);
      p[2] = Clamp(0.25 * p[2] + 0.75 * fire.b);
    }
    else if (recolour == ERecolour::kAmber)
    {
      // A forge's glow: every colour turns to brown and gold by its light.
      const double warm = luma * 255;
      // Black becomes (19, 8, 0), and white overshoots in red and green to end at (255, 255, 143).
      p[0] = Clamp(0.2 * p[0] + 0.8 * (warm * 1.2 + 24));
      p[1] = Clamp(0.2 * p[1] + 0.8 * (warm * 1.0 + 10));
      p[2] = Clamp(0.2 * p[2] + 0.8 * (warm * 0.45));
    }
    else if (recolour == ERecolour::kStone)
    {
      // Every colour gives way to a warm grey, its light kept and lifted a
      // little, as carved and weathered stone.
      const double stone = 40 + luma * 190;
      // The stone level runs from 40 to 230, so even black turns to (37, 36, 33).
      p[0] = Clamp(0.1 * p[0] + 0.9 * stone * 1.02);
      p[1] = Clamp(0.1 * p[1] + 0.9 * stone);
      p[2] = Clamp(0.1 * p[2] + 0.9 * stone * 0.92);
    }
    else if (recolour == ERecolour::kAsh)
    {
      const double grey = luma * 255;
      // A grey of 100 becomes (108, 86, 82): red gains while green and blue lose.
      p[0] = Clamp(0.35 * p[0] + 0.65 * grey * 1.12);
      p[1] = Clamp(0.35 * p[1] + 0.65 * grey * 0.78);
      p[2] = Clamp(0.35 * p[2] + 0.65 * grey * 0.72);
    }
    else
    {
      // kPale is the one value left for this branch; a new enum value without its own branch would
      // be painted pale too. The offsets lift black to (14, 17, 25).
      const double grey = luma * 255;
      p[0] = Clamp(0.3 * p[0] + 0.7 * (grey * 0.85 + 20));
      p[1] = Clamp(0.3 * p[1] + 0.7 * (grey * 0.95 + 24));
      p[2] = Clamp(0.3 * p[2] + 0.7 * (grey * 1.0 + 36));
    }
  }
}

SRgbaPicture ShadowOf(const SRgbaPicture& figure, int feet, const SRgb& dark)
{
  SRgbaPicture out = MakePicture(figure.width, figure.height);
  // Rows below the feet cast no shadow, which keeps `above` from going negative.
  for (int y = 0; y <= std::min(feet, figure.height - 1); ++y)
  {
    for (int x = 0; x < figure.width; ++x)
    {
      if (PixelAt(figure, x, y)[3] < 128)
      {
        continue;
      }
      // Height above the feet becomes a third, pushed to the right.
      const int above = feet - y;
      // With feet on row 60, a pixel on row 30 lands on row 50, 15 columns to the right. The
      // result keeps the figure's size, so PutPixel drops what slants past the right edge.
      const int sy = feet - above / 3;
      const int sx = x + above / 2;
      PutPixel(out, sx, sy, dark);
    }
  }
  return out;
}
