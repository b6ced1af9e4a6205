/*
 * Draws hands from a few rimmed ellipses, coloured after the face they belong to. SkinOf averages
 * the skin-like pixels of a portrait, and its result is meant for the skin argument of DrawFist
 * and DrawPalm, which derive their lighter and darker tones from it. Sizes grow with the scale,
 * and later shapes cover earlier ones, so the drawing order matters.
 */
#include "Content/Art/PropHands.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipInk.h"
#include "Content/Art/DrawKit.h"

#include <algorithm>
#include <cmath>

namespace prophands
{
namespace
{
using drawkit::SPoint;
using drawkit::SPolygon;

const SRgb kHandRim{40, 26, 20};

// The ellipse turned by `angle` round its centre.
SPolygon TurnedEllipse(double cx, double cy, double rx, double ry, double angle)
{
  SPolygon shape = drawkit::Ellipse(0, 0, rx, ry);
  const double c = std::cos(angle);
  const double sn = std::sin(angle);
  for (SPoint& p : shape)
  {
    // Both new coordinates are worked out from the old point before it is replaced.
    p = {cx + p.x * c - p.y * sn, cy + p.x * sn + p.y * c};
  }
  return shape;
}
}

SRgb SkinOf(const SRgbaPicture& face)
{
  long long sum[3] = {0, 0, 0};
  long long count = 0;
  // Only the upper half of the picture is searched.
  for (int y = 0; y < face.height / 2; ++y)
  {
    for (int x = 0; x < face.width; ++x)
    {
      const uint8_t* p = PixelAt(face, x, y);
      // Opaque, bright enough and warm, but not so red that it is no longer skin: 196, 146, 108
      // passes with steps of 50 and 38 and a spread of 88.
      if (p[3] >= 128 && p[0] > 110 && p[0] > p[1] + 12 && p[1] > p[2] + 8 && p[0] - p[2] < 130)
      {
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++count;
      }
    }
  }
  // Fewer than 8 matches are too few for a mean, and none at all would divide by zero.
  if (count < 8)
  {
    return {196, 146, 108};
  }
  return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
          static_cast<int>(sum[2] / count)};
}

void DrawFist(SRgbaPicture& layer, double x, double y, double angle, double s, const SRgb& skin)
{
  // Four fingers wrapped across the haft, one above the other along it,
  // and the thumb over them on the near side.
  const double c = std::cos(angle);
  const double sn = std::sin(angle);
  drawkit::FillWithRim(layer, {TurnedEllipse(x, y, 3.4 * s, 4.2 * s, angle)}, skin, kHandRim, 0.7 * s);
  const SRgb crease = clipink::Scaled(skin, 0.62);
  for (int finger = -1; finger <= 1; ++finger)
  {
    // The creases lie at -1, 1 and 3 times s along the haft, parting the fist into four fingers.
    const double along = finger * 2.0 * s + 1.0 * s;
    const double fx = x - sn * along;
    const double fy = y + c * along;
    drawkit::FillPolygon(layer, TurnedEllipse(fx + c * 0.6 * s, fy + sn * 0.6 * s, 2.6 * s, 0.35 * s, angle),
                         crease);
  }
  // The thumb comes last so that it lies over the creases; at angle 0 its centre is 1.4 s left of
  // the fist's and 2.4 s above it.
  drawkit::FillWithRim(layer,
                       {TurnedEllipse(x - c * 1.4 * s - sn * -2.4 * s, y - sn * 1.4 * s + c * -2.4 * s,
                                      1.5 * s, 2.2 * s, angle - 0.6)},
                       clipink::Scaled(skin, 1.08), kHandRim, 0.5 * s);
}

void DrawPalm(SRgbaPicture& layer, double x, double y, double width, double s, const SRgb& skin)
{
  drawkit::FillWithRim(layer, {drawkit::Ellipse(x, y + 1.2 * s, width / 2, 2.4 * s)},
                       clipink::Scaled(skin, 0.9), kHandRim, 0.7 * s);
  const int fingers = 4;
  for (int i = 0; i < fingers; ++i)
  {
    // Dividing by the gaps, not the fingers, puts the outer two at equal distances: a width of 10
    // gives -3, -1, 1 and 3 from x.
    const double fx = x - width * 0.3 + width * 0.6 * i / (fingers - 1);
    drawkit::FillWithRim(layer, {drawkit::Ellipse(fx, y + 2.6 * s, 1.25 * s, 1.7 * s)}, skin, kHandRim,
                         0.5 * s);
  }
}
}
