#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

#include <vector>

// The shapes the painters of icons, symbols and chrome draw with: filled
// rectangles, bevelled plates and polygons (several outlines filled
// together by the non-zero rule, edges smoothed by coverage).
namespace drawkit
{
struct SPoint
{
  double x = 0;
  double y = 0;
};
using SPolygon = std::vector<SPoint>;
// The pixels a set of outlines may touch, clipped to the picture: from
// (x0, y0) to (x1, y1) exclusive; empty when the outlines lie outside it.
struct SPixelBox
{
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};
SPixelBox PixelBoxOf(const SRgbaPicture& p, const std::vector<SPolygon>& outlines);

void FillRect(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& colour);
// A plate from (x0, y0) to (x1, y1) exclusive, lit from the top left (the
// lit and dark edges swap when it is pressed in).
void Bevel(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& face, int edge, bool pressed);
// A vertical blend from `top` to `bottom` over the rectangle.
void Gradient(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& top, const SRgb& bottom);
// Lays `colour` over the pixel by `cover` (0 to 1): what lies under it
// shows through the rest, and a transparent pixel takes that opacity.
void Cover(SRgbaPicture& p, int x, int y, const SRgb& colour, double cover);
void FillPolygons(SRgbaPicture& p, const std::vector<SPolygon>& outlines, const SRgb& colour);
void FillPolygon(SRgbaPicture& p, const SPolygon& outline, const SRgb& colour);
// The same outlines grown outwards by `width` pixels and filled dark first:
// a rim that keeps a glyph readable on any plate.
void FillWithRim(SRgbaPicture& p, const std::vector<SPolygon>& outlines, const SRgb& colour, const SRgb& rim,
                 double width);

SPolygon Regular(double cx, double cy, double radius, int corners, double turn = 0);
SPolygon Star(double cx, double cy, double outer, double inner, int points);
SPolygon Rect(double x0, double y0, double x1, double y1);
SPolygon Ellipse(double cx, double cy, double rx, double ry);
// The picture with a one-pixel rim in `dark` around its opaque pixels.
SRgbaPicture Outlined(const SRgbaPicture& picture, const SRgb& dark);
// The polygon moved and scaled: (x, y) becomes (dx + x * scale, dy + y * scale).
SPolygon Placed(const SPolygon& shape, double dx, double dy, double scale);
}
