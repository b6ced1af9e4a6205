#pragma once

#include "Content/Art/DrawKit.h"

#include <vector>

// The glyphs of the drawn icons, symbols and cursors, as outlines in a unit
// square (0..1 both ways), to be placed with drawkit::Placed and filled
// with a rim. One set of shapes keeps every drawn picture in one style.
enum class EGlyph
{
  kFlame,
  kStar,
  kShield,
  kDrop,
  kRing,
  kSword,
  kBolt,
  kEye,
  kSkull,
  kTower,
  kHouse,
  kWall,
  kCrown,
  kScroll,
  kWand,
  kGem,
  kBanner,
  kBoot,
  kCheck,
  kHourglass,
  kArrow,
  kHammer,
  kCross,
  kSun,
  kCloud,
  kMountain,
  kChain,
  kHand,
  kAnkh,
  kTree,
  kGrid
};

std::vector<drawkit::SPolygon> GlyphOutlines(EGlyph glyph);
// The glyph filled into the square of side `side` whose top left is (x, y),
// in `colour` with a dark rim.
void DrawGlyph(SRgbaPicture& p, EGlyph glyph, double x, double y, double side, const SRgb& colour);
// The same for outlines of the unit square drawn by the caller.
void DrawOutlines(SRgbaPicture& p, const std::vector<drawkit::SPolygon>& outlines, double x, double y,
                  double side, const SRgb& colour);
// A roman numeral from 1 to 5 in strokes, centred in the unit square; none
// for another number.
std::vector<drawkit::SPolygon> NumeralOutlines(int number);
