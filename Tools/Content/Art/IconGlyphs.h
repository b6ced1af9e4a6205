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
  kHand
};

std::vector<drawkit::SPolygon> GlyphOutlines(EGlyph glyph);
// The glyph filled into the square of side `side` whose top left is (x, y),
// in `colour` with a dark rim.
void DrawGlyph(SRgbaPicture& p, EGlyph glyph, double x, double y, double side, const SRgb& colour);
