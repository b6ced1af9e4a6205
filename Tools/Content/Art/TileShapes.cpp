/*
 * Stateless arithmetic that turns pixels into cell coordinates and whole numbers into repeatable
 * noise. A painter converts a pixel first, then uses its u and v to test the diamond, measure
 * edges and sample noise.
 */
#include "Content/Art/TileShapes.h"

#include "Content/Art/TerrainPainter.h"

#include <algorithm>
#include <cmath>

namespace tileshapes
{
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
  // Unsigned products wrap by definition, so the result is the same on every platform.
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double Unit(uint32_t h)
{
  // Only the low 24 bits count, and 1.0 itself can occur.
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double PeriodicNoise(double u, double v, int cells, uint32_t seed)
{
  const double x = u * cells;
  const double y = v * cells;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0;
  const double fy = y - y0;
  auto at = [&](int i, int j)
  {
    // With 7 cells, point 7 becomes 0 and -1 becomes 6; this wrap is what makes opposite sides
    // match.
    const uint32_t wi = static_cast<uint32_t>(((i % cells) + cells) % cells);
    const uint32_t wj = static_cast<uint32_t>(((j % cells) + cells) % cells);
    return Unit(Hash(wi, wj, seed)) * 2 - 1;
  };
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

void PixelToCell(int x, int y, int top, double& u, double& v, int left)
{
  // The half pixel measures from the pixel's centre: pixel (28, 0) gives u 0.027 and v 0.009.
  const double dx = x - left + 0.5 - kTileWidth / 2.0;
  const double dy = y + 0.5 - top;
  u = dy / kTileHeight + dx / kTileWidth;
  v = dy / kTileHeight - dx / kTileWidth;
}

bool InsideDiamond(double u, double v)
{
  return u >= 0 && u < 1 && v >= 0 && v < 1;
}

double EdgeDistance(double u, double v, uint8_t mask)
{
  double d = 9;
  // A clear bit means unlike. Sides count by straight distance, corners by distance to the point.
  if ((mask & 0x40) == 0)
    d = std::min(d, v);
  if ((mask & 0x10) == 0)
    d = std::min(d, 1 - u);
  if ((mask & 0x04) == 0)
    d = std::min(d, 1 - v);
  if ((mask & 0x01) == 0)
    d = std::min(d, u);
  if ((mask & 0x80) == 0)
    d = std::min(d, std::hypot(u, v));
  if ((mask & 0x20) == 0)
    d = std::min(d, std::hypot(1 - u, v));
  if ((mask & 0x08) == 0)
    d = std::min(d, std::hypot(1 - u, 1 - v));
  if ((mask & 0x02) == 0)
    d = std::min(d, std::hypot(u, 1 - v));
  return d;
}

double Smooth(double edge0, double edge1, double x)
{
  // The limits may fall as well as rise, but must differ.
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

SRgb Mix(const SRgb& a, const SRgb& b, double t)
{
  return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
          static_cast<int>(a.b + (b.b - a.b) * t)};
}

SRgb Shade(const SRgb& c, double f)
{
  return {static_cast<int>(c.r * f), static_cast<int>(c.g * f), static_cast<int>(c.b * f)};
}
}
