/*
 * Turns a picture name into a coin or a gem built from flat polygons. The name is matched to a row
 * of one table, whose index picks the shape (row 0 the coin, the rest the gem) and the base colour
 * that the other tones are derived from. The name is checked before the picture is touched; then
 * the picture is replaced and painted from back to front, each polygon covering part of those
 * before it.
 */
#include "Content/Art/CurrencyIcons.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <iterator>

namespace
{
using tileshapes::Mix;
using tileshapes::Shade;

constexpr SRgb kGlint{255, 255, 255};

struct SCurrencyLook
{
  const char* word;
  SRgb colour;
};

// In the order of CurrencyIconKind.
constexpr SCurrencyLook kLooks[] = {{"GOLD", {236, 196, 56}},
                                    {"ROUGE", {206, 40, 36}},
                                    {"JAUNE", {240, 222, 70}},
                                    {"ORANG", {240, 136, 36}},
                                    {"BLANC", {232, 234, 244}}};

// A coin seen from the front: a dark rim, the face and a raised ring.
void PaintCoin(SRgbaPicture& p, double cx, double cy, double radius, const SRgb& colour)
{
  // The rim grows outside `radius`, so the caller's 0.44 of the side leaves room: at side 40 the
  // coin reaches 17.6 and its rim about 19.4 of the 20 available.
  drawkit::FillWithRim(p, {drawkit::Ellipse(cx, cy, radius, radius)}, colour, Shade(colour, 0.35),
                       std::max(1.0, radius / 10));
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, cy, radius * 0.72, radius * 0.72), Shade(colour, 0.8));
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, cy, radius * 0.58, radius * 0.58), colour);
  drawkit::FillPolygon(p,
                       drawkit::Ellipse(cx - radius * 0.3, cy - radius * 0.3, radius * 0.16, radius * 0.12),
                       Mix(colour, kGlint, 0.6));
}

// A cut gem: the crown lit, the pavilion in shade, a glint on the table.
void PaintGem(SRgbaPicture& p, double x, double y, double side, const SRgb& colour)
{
  const auto at = [&](double u, double v) { return drawkit::SPoint{x + u * side, y + v * side}; };
  const drawkit::SPolygon whole = {at(0.24, 0.12), at(0.76, 0.12), at(0.96, 0.38), at(0.5, 0.94),
                                   at(0.04, 0.38)};
  drawkit::FillWithRim(p, {whole}, Shade(colour, 0.7), Shade(colour, 0.25), std::max(1.0, side / 24));
  drawkit::FillPolygon(p, {at(0.24, 0.12), at(0.76, 0.12), at(0.96, 0.38), at(0.04, 0.38)}, colour);
  // Covers the left half of the pavilion only; the right half keeps the darker 0.7 shade of the
  // first fill.
  drawkit::FillPolygon(p, {at(0.04, 0.38), at(0.5, 0.38), at(0.5, 0.94)}, Shade(colour, 0.9));
  drawkit::FillPolygon(p, {at(0.3, 0.16), at(0.46, 0.16), at(0.36, 0.32)}, Mix(colour, kGlint, 0.7));
}
}

int CurrencyIconKind(const std::string& name)
{
  // Searching at position 0 only makes this a prefix test, and a match means that substr(3) stays
  // in range.
  if (name.rfind("RES", 0) != 0 && name.rfind("MAN", 0) != 0)
    return -1;
  const std::string word = name.substr(3);
  for (int kind = 0; kind < static_cast<int>(std::size(kLooks)); ++kind)
    if (word == kLooks[kind].word)
      return kind;
  return -1;
}

bool PaintCurrencyIcon(SRgbaPicture& p, const std::string& name)
{
  const int kind = CurrencyIconKind(name);
  if (kind < 0)
    return false;
  const int width = std::max(p.width, 1);
  const int height = std::max(p.height, 1);
  p = MakePicture(width, height);
  // The icon fills the largest centred square: a 40 by 24 picture gives side 24, x 8 and y 0.
  const double side = std::min(width, height);
  const double x = (width - side) / 2;
  const double y = (height - side) / 2;
  if (kind == 0)
    PaintCoin(p, x + side / 2, y + side / 2, side * 0.44, kLooks[0].colour);
  else
    PaintGem(p, x + side * 0.04, y + side * 0.04, side * 0.92, kLooks[kind].colour);
  return true;
}
