/*
 * Draws straight into the caller's picture and keeps no state, so a result depends on the
 * arguments and on what was painted before. The shapes cut their loops to the picture's edges, so
 * callers may pass positions partly or wholly outside it. Blend and Glow take their colours from
 * Mix, Glow picks its pixels with ClipHash, and Stroke is a row of FillEllipse stamps.
 */
#include "Content/Art/ClipInk.h"

#include "Content/Art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace clipink
{
SRgb Mix(const SRgb& a, const SRgb& b, double t)
{
  // The weight is held to 0 .. 1, so callers may overshoot; channels are cut to whole numbers: 10
  // to 20 at 0.25 gives 12.
  t = std::clamp(t, 0.0, 1.0);
  return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
          static_cast<int>(a.b + (b.b - a.b) * t)};
}

SRgb Scaled(const SRgb& c, double f)
{
  return {std::clamp(static_cast<int>(c.r * f), 0, 255), std::clamp(static_cast<int>(c.g * f), 0, 255),
          std::clamp(static_cast<int>(c.b * f), 0, 255)};
}

double ClipHash(int x, int y, int seed)
{
  // Unsigned arithmetic wraps by definition, so negative or large coordinates do no harm here.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

SRgb GetPixel(const SRgbaPicture& picture, int x, int y)
{
  // Makes no bounds test of its own; Blend tests the point first.
  const uint8_t* p = PixelAt(picture, x, y);
  return {p[0], p[1], p[2]};
}

void FillRect(SRgbaPicture& picture, int left, int top, int right, int bottom, const SRgb& colour)
{
  // Right and bottom are exclusive: 2 to 5 fills columns 2, 3 and 4.
  for (int y = std::max(0, top); y < std::min(bottom, picture.height); ++y)
    for (int x = std::max(0, left); x < std::min(right, picture.width); ++x)
      PutPixel(picture, x, y, colour);
}

void FillEllipse(SRgbaPicture& picture, double cx, double cy, double rx, double ry, const SRgb& colour)
{
  if (rx <= 0 || ry <= 0)
    return;
  for (int y = std::max(0, static_cast<int>(cy - ry));
       y <= std::min(picture.height - 1, static_cast<int>(cy + ry)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - rx));
         x <= std::min(picture.width - 1, static_cast<int>(cx + rx)); ++x)
    {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0)
        PutPixel(picture, x, y, colour);
    }
}

void Blend(SRgbaPicture& picture, int x, int y, const SRgb& colour, double weight)
{
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
    return;
  PutPixel(picture, x, y, Mix(GetPixel(picture, x, y), colour, weight));
}

void Glow(SRgbaPicture& picture, double cx, double cy, double radius, const SRgb& core, const SRgb& rim,
          double strength, int seed)
{
  if (radius <= 0 || strength <= 0)
    return;
  for (int y = std::max(0, static_cast<int>(cy - radius));
       y <= std::min(picture.height - 1, static_cast<int>(cy + radius)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - radius));
         x <= std::min(picture.width - 1, static_cast<int>(cx + radius)); ++x)
    {
      const double d = std::hypot(x - cx, y - cy) / radius;
      const double power = (1.0 - d) * strength;
      // At strength 1 and half the radius, power is 0.5, so hashes up to about 0.56 set their
      // pixel.
      if (d <= 1.0 && power >= ClipHash(x, y, seed) * 0.9)
        PutPixel(picture, x, y, Mix(core, rim, d));
    }
}

void Stroke(SRgbaPicture& picture, double x0, double y0, double x1, double y1, double width,
            const SRgb& colour)
{
  const double length = std::hypot(x1 - x0, y1 - y0);
  // Stamps lie about half a pixel apart, leaving no gaps; a line of no length still gives a dot.
  const int steps = std::max(1, static_cast<int>(length * 2));
  for (int i = 0; i <= steps; ++i)
  {
    const double t = static_cast<double>(i) / steps;
    FillEllipse(picture, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2 + 0.3, width / 2 + 0.3, colour);
  }
}
}
