/*
 * Draws into RGBA pictures in two ways. Rectangles, bevels and gradients write whole pixels, while
 * polygons are sampled on a 4 by 4 grid in each pixel and blended by the share of samples inside.
 * A polygon fill finds its pixel box, gathers the edge crossings of each sample row, sweeps them
 * from left to right with a running winding number and hands the coverage to the blend. The shape
 * builders only return corner points in picture coordinates, y downwards, and no state is kept
 * between calls, so the order of calls alone decides what lies on top.
 */
#include "Content/Art/DrawKit.h"

#include "Content/Art/ArtPicture.h"

#include <algorithm>
#include <cmath>

namespace drawkit
{
namespace
{
constexpr double kDrawKitPi = 3.14159265358979323846;
// Samples per pixel side when polygons are filled.
constexpr int kDrawKitSamples = 4;

// Source-over blending with colours that are not premultiplied, hence the division by the
// resulting alpha. The early return for no cover also keeps that alpha above zero. Half cover of
// 200 over an opaque 100 gives 150; over a fully transparent pixel it gives 200 at alpha 128.
// `cover` must not exceed 1.
void DrawKitBlend(SRgbaPicture& p, int x, int y, const SRgb& c, double cover)
{
  if (x < 0 || y < 0 || x >= p.width || y >= p.height || cover <= 0)
    return;
  uint8_t* px = PixelAt(p, x, y);
  const double under = px[3] / 255.0;
  const double alpha = cover + under * (1 - cover);
  auto mix = [&](int top, uint8_t bottom)
  { return static_cast<uint8_t>(std::lround((top * cover + bottom * under * (1 - cover)) / alpha)); };
  px[0] = mix(c.r, px[0]);
  px[1] = mix(c.g, px[1]);
  px[2] = mix(c.b, px[2]);
  px[3] = static_cast<uint8_t>(std::lround(alpha * 255));
}

struct SDrawKitCrossing
{
  double x;
  int direction;
};

// Where the outlines cross the row at height y, left to right, with the
// direction of each edge (downwards +1).
void DrawKitCrossings(const std::vector<SPolygon>& outlines, double y, std::vector<SDrawKitCrossing>& out)
{
  out.clear();
  for (const SPolygon& outline : outlines)
  {
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
    {
      const SPoint& a = outline[i];
      const SPoint& b = outline[(i + 1) % n];
      // An end lying exactly on the row counts as above it, so an outline passing through a corner
      // is counted once: with edges from y 2 to 5 and 5 to 9, row 5 crosses only the second. Level
      // edges are skipped too, which keeps the division below from dividing by zero.
      if ((a.y <= y) == (b.y <= y))
        continue;
      out.push_back({a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
    }
  }
  std::sort(out.begin(), out.end(),
            [](const SDrawKitCrossing& l, const SDrawKitCrossing& r) { return l.x < r.x; });
}

// Moves each corner away from the average of the corners, not along the edge normals. A square
// grown by 2 therefore has its sides moved out by about 1.4. A corner at the centre itself stays
// put, as the minimum length prevents a division by zero.
SPolygon DrawKitGrown(const SPolygon& outline, double width)
{
  double cx = 0, cy = 0;
  for (const SPoint& point : outline)
  {
    cx += point.x;
    cy += point.y;
  }
  cx /= std::max<size_t>(1, outline.size());
  cy /= std::max<size_t>(1, outline.size());
  SPolygon out;
  for (const SPoint& point : outline)
  {
    const double dx = point.x - cx, dy = point.y - cy;
    const double length = std::max(1e-6, std::hypot(dx, dy));
    out.push_back({point.x + dx / length * width, point.y + dy / length * width});
  }
  return out;
}
}

void FillRect(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& colour)
{
  for (int y = std::max(y0, 0); y < std::min(y1, p.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, p.width); ++x)
      PutPixel(p, x, y, colour);
}

void Bevel(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& face, int edge, bool pressed)
{
  FillRect(p, x0, y0, x1, y1, face);
  auto shade = [](const SRgb& c, int percent)
  {
    auto channel = [percent](int v) { return std::clamp(v * percent / 100, 0, 255); };
    return SRgb{channel(c.r), channel(c.g), channel(c.b)};
  };
  const SRgb light = shade(face, pressed ? 55 : 150);
  const SRgb dark = shade(face, pressed ? 150 : 55);
  // Each pass draws a ring one pixel further in. The dark edges come last, so they own the top
  // right and bottom left corners.
  for (int i = 0; i < edge; ++i)
  {
    FillRect(p, x0 + i, y0 + i, x1 - i, y0 + i + 1, light);
    FillRect(p, x0 + i, y0 + i, x0 + i + 1, y1 - i, light);
    FillRect(p, x0 + i, y1 - i - 1, x1 - i, y1 - i, dark);
    FillRect(p, x1 - i - 1, y0 + i, x1 - i, y1 - i, dark);
  }
}

void Gradient(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& top, const SRgb& bottom)
{
  for (int y = y0; y < y1; ++y)
  {
    // Dividing by the row count less one lets the last row reach `bottom` exactly: 11 rows move in
    // steps of 0.1. A single row takes `top`.
    const double t = y1 - y0 > 1 ? static_cast<double>(y - y0) / (y1 - y0 - 1) : 0;
    const SRgb c{static_cast<int>(top.r + (bottom.r - top.r) * t),
                 static_cast<int>(top.g + (bottom.g - top.g) * t),
                 static_cast<int>(top.b + (bottom.b - top.b) * t)};
    FillRect(p, x0, y, x1, y + 1, c);
  }
}

void Cover(SRgbaPicture& p, int x, int y, const SRgb& colour, double cover)
{
  DrawKitBlend(p, x, y, colour, std::min(1.0, cover));
}

SPixelBox PixelBoxOf(const SRgbaPicture& p, const std::vector<SPolygon>& outlines)
{
  // The bounds start inside out, so a set without points yields an empty box.
  double left = p.width, top = p.height, right = 0, bottom = 0;
  for (const SPolygon& outline : outlines)
    for (const SPoint& point : outline)
    {
      left = std::min(left, point.x);
      top = std::min(top, point.y);
      right = std::max(right, point.x);
      bottom = std::max(bottom, point.y);
    }
  // The far sides are exclusive with a spare pixel: outlines from 2.3 to 6.1 give 2 to 8, thus
  // pixels 2 to 7.
  return SPixelBox{std::max(0, static_cast<int>(std::floor(left))),
                   std::max(0, static_cast<int>(std::floor(top))),
                   std::min(p.width, static_cast<int>(std::ceil(right)) + 1),
                   std::min(p.height, static_cast<int>(std::ceil(bottom)) + 1)};
}

void FillPolygons(SRgbaPicture& p, const std::vector<SPolygon>& outlines, const SRgb& colour)
{
  const SPixelBox box = PixelBoxOf(p, outlines);
  if (box.Empty())
    return;
  const int x0 = box.x0, y0 = box.y0, x1 = box.x1 - 1, y1 = box.y1 - 1;
  constexpr double step = 1.0 / kDrawKitSamples;
  std::vector<int> inside(static_cast<size_t>(x1 - x0 + 1));
  std::vector<SDrawKitCrossing> crossings;
  for (int y = y0; y <= y1; ++y)
  {
    std::fill(inside.begin(), inside.end(), 0);
    for (int sy = 0; sy < kDrawKitSamples; ++sy)
    {
      // Each sample column of the row counts when the winding left of it
      // is not zero.
      DrawKitCrossings(outlines, y + (sy + 0.5) * step, crossings);
      // The sweep starts afresh on each sample row. Crossings left of the box are consumed at the
      // first sample, so a shape cut off by the picture's left edge still starts with the right
      // winding.
      int winding = 0;
      size_t next = 0;
      for (int x = x0; x <= x1; ++x)
        for (int sx = 0; sx < kDrawKitSamples; ++sx)
        {
          const double at = x + (sx + 0.5) * step;
          while (next < crossings.size() && crossings[next].x < at)
            winding += crossings[next++].direction;
          // Overlapping outlines that run the same way still count a sample once, while one
          // running the opposite way inside another cancels to zero and leaves a hole.
          inside[static_cast<size_t>(x - x0)] += winding != 0 ? 1 : 0;
        }
    }
    // Blending waits until all four sample rows are counted, so each pixel is blended once: 12
    // samples of 16 give a cover of 0.75.
    for (int x = x0; x <= x1; ++x)
      DrawKitBlend(p, x, y, colour,
                   static_cast<double>(inside[static_cast<size_t>(x - x0)]) /
                       (kDrawKitSamples * kDrawKitSamples));
  }
}

void FillPolygon(SRgbaPicture& p, const SPolygon& outline, const SRgb& colour)
{
  FillPolygons(p, {outline}, colour);
}

void FillWithRim(SRgbaPicture& p, const std::vector<SPolygon>& outlines, const SRgb& colour, const SRgb& rim,
                 double width)
{
  std::vector<SPolygon> grown;
  for (const SPolygon& outline : outlines)
    grown.push_back(DrawKitGrown(outline, width));
  // All rims go down before any fill, so one outline's rim can't cover its neighbour's face.
  FillPolygons(p, grown, rim);
  FillPolygons(p, outlines, colour);
}

SPolygon Regular(double cx, double cy, double radius, int corners, double turn)
{
  SPolygon out;
  for (int i = 0; i < corners; ++i)
  {
    // The quarter turn back puts the first corner at the top; with y downwards the corners then
    // run clockwise, as in the other builders. Four corners without a turn make a diamond.
    const double angle = turn + 2 * kDrawKitPi * i / corners - kDrawKitPi / 2;
    out.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return out;
}

SPolygon Star(double cx, double cy, double outer, double inner, int points)
{
  SPolygon out;
  for (int i = 0; i < points * 2; ++i)
  {
    // Outer and inner corners alternate at half steps: five points give ten corners, 36 degrees
    // apart.
    const double angle = kDrawKitPi * i / points - kDrawKitPi / 2;
    const double radius = i % 2 == 0 ? outer : inner;
    out.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  return out;
}

SPolygon Rect(double x0, double y0, double x1, double y1)
{
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

SPolygon Ellipse(double cx, double cy, double rx, double ry)
{
  SPolygon out;
  // With 32 corners the sides stay within half a pixel of the true curve up to a radius of about
  // 100.
  for (int i = 0; i < 32; ++i)
  {
    const double angle = 2 * kDrawKitPi * i / 32;
    out.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return out;
}

SRgbaPicture Outlined(const SRgbaPicture& picture, const SRgb& dark)
{
  SRgbaPicture out = picture;
  auto opaque = [&](int x, int y)
  { return x >= 0 && y >= 0 && x < picture.width && y < picture.height && PixelAt(picture, x, y)[3] >= 128; };
  // Opacity is read from the untouched source, since testing `out` would let fresh rim pixels
  // spread the rim further. Only the four direct neighbours count, and the rim can't reach past
  // the picture's edge.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (!opaque(x, y) && (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
        PutPixel(out, x, y, dark);
  return out;
}

SPolygon Placed(const SPolygon& shape, double dx, double dy, double scale)
{
  SPolygon out;
  for (const SPoint& point : shape)
    out.push_back({dx + point.x * scale, dy + point.y * scale});
  return out;
}
}
