/*
 * Holds the glyph shapes as point tables in the unit square and fills them into pictures.
 * DrawGlyph fetches a glyph's polygons from GlyphOutlines and passes them to DrawOutlines, which
 * places them in the target square and fills them in a single call. NumeralOutlines builds its
 * polygons from strokes instead of a table, in the same unit square, so its result suits
 * DrawOutlines as well. In all of them y grows downwards, and a hole is an ellipse whose points
 * are listed in reverse.
 */
#include "Content/Art/IconGlyphs.h"

#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <string>

using drawkit::Ellipse;
using drawkit::Rect;
using drawkit::Regular;
using drawkit::SPolygon;
using drawkit::Star;

// Each case returns a list of polygons, each polygon a list of points. Parts of a glyph may
// overlap; cuts are separate entries beside the shape they open.
std::vector<SPolygon> GlyphOutlines(EGlyph glyph)
{
  switch (glyph)
  {
  case EGlyph::kFlame:
    // The outer braces are the list, the next pair one polygon and the innermost a point. The
    // first point, at y = 0.05, is the flame's tip; y = 0.97 is its base.
    return {{{0.5, 0.05},
             {0.62, 0.3},
             {0.8, 0.45},
             {0.82, 0.7},
             {0.7, 0.9},
             {0.5, 0.97},
             {0.3, 0.9},
             {0.18, 0.7},
             {0.22, 0.48},
             {0.35, 0.55},
             {0.38, 0.35}}};
  case EGlyph::kStar:
    return {Star(0.5, 0.53, 0.47, 0.2, 5)};
  case EGlyph::kShield:
    return {{{0.15, 0.1},
             {0.5, 0.04},
             {0.85, 0.1},
             {0.85, 0.5},
             {0.72, 0.75},
             {0.5, 0.96},
             {0.28, 0.75},
             {0.15, 0.5}}};
  case EGlyph::kDrop:
    return {{{0.5, 0.04},
             {0.72, 0.45},
             {0.78, 0.68},
             {0.7, 0.86},
             {0.5, 0.95},
             {0.3, 0.86},
             {0.22, 0.68},
             {0.28, 0.45}}};
  case EGlyph::kRing:
    return {Ellipse(0.5, 0.58, 0.36, 0.36),
            []
            {
              // Under a nonzero winding rule opposite directions cancel out, which is how a
              // reversed ellipse opens a hole. Listed in its own order it would only add to the
              // shape around it. Band and hole share a centre, so the band is 0.36 - 0.24 = 0.12
              // thick.
              SPolygon hole = Ellipse(0.5, 0.58, 0.24, 0.24);
              return SPolygon(hole.rbegin(), hole.rend());
            }(),
            Regular(0.5, 0.18, 0.14, 4)};
  case EGlyph::kSword:
    // Blade, crossguard and grip follow the diagonal from top right to bottom left. The grip's
    // upper edge lies inside the guard, so the two join without a seam.
    return {{{0.84, 0.06}, {0.94, 0.16}, {0.4, 0.7}, {0.3, 0.6}},
            {{0.16, 0.52}, {0.48, 0.84}, {0.42, 0.9}, {0.1, 0.58}},
            {{0.27, 0.73}, {0.33, 0.79}, {0.14, 0.97}, {0.04, 0.87}, {0.22, 0.68}}};
  case EGlyph::kBolt:
    return {{{0.6, 0.03}, {0.25, 0.55}, {0.48, 0.55}, {0.35, 0.97}, {0.78, 0.4}, {0.54, 0.4}, {0.72, 0.03}}};
  case EGlyph::kEye:
    return {{{0.04, 0.5},
             {0.25, 0.28},
             {0.5, 0.2},
             {0.75, 0.28},
             {0.96, 0.5},
             {0.75, 0.72},
             {0.5, 0.8},
             {0.25, 0.72}},
            []
            {
              // The cut of radius 0.16 and the dot of radius 0.08 share a centre. The dot keeps
              // the ellipse's own order, so it fills again in the middle and an open ring stays
              // around it.
              SPolygon pupil = Ellipse(0.5, 0.5, 0.16, 0.16);
              return SPolygon(pupil.rbegin(), pupil.rend());
            }(),
            Ellipse(0.5, 0.5, 0.08, 0.08)};
  case EGlyph::kSkull:
    // The head reaches down to 0.42 + 0.34 = 0.76 and the jaw starts at 0.6, so they overlap. The
    // eyes end at 0.45 + 0.09 = 0.54, above the jaw: over both shapes at once, a single reversed
    // outline would cancel only one of them.
    return {Ellipse(0.5, 0.42, 0.36, 0.34), Rect(0.3, 0.6, 0.7, 0.92),
            []
            {
              SPolygon eye = Ellipse(0.36, 0.45, 0.08, 0.09);
              return SPolygon(eye.rbegin(), eye.rend());
            }(),
            []
            {
              SPolygon eye = Ellipse(0.64, 0.45, 0.08, 0.09);
              return SPolygon(eye.rbegin(), eye.rend());
            }()};
  case EGlyph::kTower:
    // The outline is mirrored about x = 0.5, each pair of columns adding up to 1 (0.22 and 0.78,
    // 0.45 and 0.55). Moving one point means moving its partner.
    return {{{0.28, 0.96},
             {0.32, 0.3},
             {0.22, 0.3},
             {0.22, 0.08},
             {0.34, 0.08},
             {0.34, 0.16},
             {0.45, 0.16},
             {0.45, 0.08},
             {0.55, 0.08},
             {0.55, 0.16},
             {0.66, 0.16},
             {0.66, 0.08},
             {0.78, 0.08},
             {0.78, 0.3},
             {0.68, 0.3},
             {0.72, 0.96}}};
  case EGlyph::kHouse:
    return {
        {{0.5, 0.06}, {0.94, 0.46}, {0.82, 0.46}, {0.82, 0.94}, {0.18, 0.94}, {0.18, 0.46}, {0.06, 0.46}}};
  case EGlyph::kWall:
    // Four teeth stand at y = 0.3 with the gaps between them cut to 0.4, mirrored about x = 0.5.
    return {{{0.04, 0.94},
             {0.04, 0.3},
             {0.16, 0.3},
             {0.16, 0.4},
             {0.3, 0.4},
             {0.3, 0.3},
             {0.44, 0.3},
             {0.44, 0.4},
             {0.56, 0.4},
             {0.56, 0.3},
             {0.7, 0.3},
             {0.7, 0.4},
             {0.84, 0.4},
             {0.84, 0.3},
             {0.96, 0.3},
             {0.96, 0.94}}};
  case EGlyph::kCrown:
    return {{{0.08, 0.82}, {0.08, 0.26}, {0.3, 0.52}, {0.5, 0.16}, {0.7, 0.52}, {0.92, 0.26}, {0.92, 0.82}}};
  case EGlyph::kScroll:
    return {Rect(0.22, 0.16, 0.78, 0.84), Ellipse(0.22, 0.5, 0.1, 0.36), Ellipse(0.78, 0.5, 0.1, 0.36)};
  case EGlyph::kWand:
    return {{{0.12, 0.96}, {0.04, 0.88}, {0.62, 0.3}, {0.7, 0.38}}, Star(0.74, 0.26, 0.24, 0.09, 4)};
  case EGlyph::kGem:
    return {{{0.22, 0.1}, {0.78, 0.1}, {0.96, 0.36}, {0.5, 0.94}, {0.04, 0.36}}};
  case EGlyph::kBanner:
    return {Rect(0.14, 0.04, 0.22, 0.97),
            {{0.22, 0.08}, {0.9, 0.08}, {0.74, 0.3}, {0.9, 0.52}, {0.22, 0.52}}};
  case EGlyph::kBoot:
    return {{{0.3, 0.06}, {0.62, 0.06}, {0.62, 0.6}, {0.94, 0.72}, {0.94, 0.94}, {0.16, 0.94}, {0.3, 0.6}}};
  case EGlyph::kCheck:
    return {{{0.06, 0.52}, {0.2, 0.38}, {0.4, 0.58}, {0.8, 0.12}, {0.94, 0.26}, {0.4, 0.88}}};
  case EGlyph::kHourglass:
    // The waist keeps a width of 0.12, from 0.44 to 0.56. Were the sides to cross there, the lower
    // half would run the opposite way round from the upper.
    return {{{0.18, 0.04},
             {0.82, 0.04},
             {0.82, 0.12},
             {0.56, 0.5},
             {0.82, 0.88},
             {0.82, 0.96},
             {0.18, 0.96},
             {0.18, 0.88},
             {0.44, 0.5},
             {0.18, 0.12}}};
  case EGlyph::kArrow:
    return {{{0.04, 0.02}, {0.04, 0.76}, {0.22, 0.6}, {0.36, 0.94}, {0.5, 0.88}, {0.36, 0.54}, {0.6, 0.54}}};
  case EGlyph::kHammer:
    return {Rect(0.44, 0.3, 0.56, 0.97), Rect(0.14, 0.06, 0.86, 0.34)};
  case EGlyph::kCross:
    return {Rect(0.4, 0.04, 0.6, 0.96), Rect(0.14, 0.26, 0.86, 0.44)};
  case EGlyph::kSun:
    // The rays' inner radius of 0.3 stays outside the hole's 0.2, which leaves a closed band of at
    // least 0.1 between them.
    return {Star(0.5, 0.5, 0.48, 0.3, 12), []
            {
              SPolygon hole = Ellipse(0.5, 0.5, 0.2, 0.2);
              return SPolygon(hole.rbegin(), hole.rend());
            }()};
  case EGlyph::kCloud:
    return {Ellipse(0.34, 0.58, 0.24, 0.2), Ellipse(0.58, 0.46, 0.26, 0.24), Ellipse(0.72, 0.64, 0.22, 0.18),
            Rect(0.2, 0.6, 0.82, 0.8)};
  case EGlyph::kMountain:
    return {{{0.02, 0.92}, {0.36, 0.2}, {0.52, 0.5}, {0.66, 0.34}, {0.98, 0.92}}};
  case EGlyph::kChain:
    // The second link is the first turned half way round the middle: 0.34 + 0.66 = 1 and 0.36 +
    // 0.64 = 1. A hole has the centre of its link, so the two have to be moved together.
    return {Ellipse(0.34, 0.36, 0.24, 0.16),
            []
            {
              SPolygon hole = Ellipse(0.34, 0.36, 0.14, 0.07);
              return SPolygon(hole.rbegin(), hole.rend());
            }(),
            Ellipse(0.66, 0.64, 0.24, 0.16),
            []
            {
              SPolygon hole = Ellipse(0.66, 0.64, 0.14, 0.07);
              return SPolygon(hole.rbegin(), hole.rend());
            }()};
  case EGlyph::kHand:
    return {{{0.22, 0.96},
             {0.18, 0.5},
             {0.08, 0.36},
             {0.16, 0.3},
             {0.3, 0.44},
             {0.3, 0.1},
             {0.4, 0.1},
             {0.42, 0.4},
             {0.46, 0.04},
             {0.56, 0.04},
             {0.56, 0.4},
             {0.62, 0.08},
             {0.72, 0.1},
             {0.7, 0.44},
             {0.78, 0.18},
             {0.88, 0.22},
             {0.8, 0.6},
             {0.74, 0.96}}};
  case EGlyph::kAnkh:
    // A loop over a crossbar and a stem: the sign of life returning.
    return {Ellipse(0.5, 0.24, 0.2, 0.2),
            []
            {
              // The hole ends at 0.24 + 0.12 = 0.36, clear of the crossbar's top at 0.42. The loop
              // itself reaches 0.44 and so overlaps the bar by 0.02, which joins them.
              SPolygon hole = Ellipse(0.5, 0.24, 0.1, 0.12);
              return SPolygon(hole.rbegin(), hole.rend());
            }(),
            Rect(0.12, 0.42, 0.88, 0.54), Rect(0.42, 0.42, 0.58, 0.97)};
  case EGlyph::kTree:
    // Two tiers of needles over a trunk.
    return {{{0.5, 0.02}, {0.8, 0.4}, {0.62, 0.4}, {0.9, 0.76}, {0.1, 0.76}, {0.38, 0.4}, {0.2, 0.4}},
            Rect(0.42, 0.76, 0.58, 0.98)};
  case EGlyph::kGrid:
    // Three bars each way.
    return {Rect(0.08, 0.1, 0.92, 0.2), Rect(0.08, 0.45, 0.92, 0.55), Rect(0.08, 0.8, 0.92, 0.9),
            Rect(0.1, 0.08, 0.2, 0.92), Rect(0.45, 0.08, 0.55, 0.92), Rect(0.8, 0.08, 0.9, 0.92)};
  }
  // Reached only by a value that is no enumerator. With no default in the switch, a compiler can
  // warn when a new glyph has no case.
  return {};
}

void DrawGlyph(SRgbaPicture& p, EGlyph glyph, double x, double y, double side, const SRgb& colour)
{
  DrawOutlines(p, GlyphOutlines(glyph), x, y, side, colour);
}

void DrawOutlines(SRgbaPicture& p, const std::vector<SPolygon>& outlines, double x, double y, double side,
                  const SRgb& colour)
{
  // The outlines are gathered first and filled together. Filled one at a time, overlapping parts
  // would each get a rim of their own, and a hole would have no shape to cut.
  std::vector<SPolygon> placed;
  for (const SPolygon& outline : outlines)
    placed.push_back(drawkit::Placed(outline, x, y, side));
  // The rim grows with the glyph but is at least one pixel wide: a side of 48 gives 2, a side of
  // 18 would give 0.75 and gets 1.
  drawkit::FillWithRim(p, placed, colour, tileshapes::Shade(colour, 0.25), std::max(1.0, side / 24));
}

std::vector<SPolygon> NumeralOutlines(int number)
{
  static const char* const kNumerals[] = {"I", "II", "III", "IV", "V"};
  // The range check also guards the table, which is read at number - 1.
  if (number < 1 || number > 5)
    return {};
  // An I is an upright bar, a V two bars meeting at the foot.
  constexpr double kBar = 0.16;
  // At its top a V is 0.46 wide: two bars of 0.16 with 0.14 between them.
  constexpr double kVee = 0.46;
  constexpr double kGap = 0.06;
  constexpr double kTop = 0.14;
  constexpr double kFoot = 0.86;
  const std::string numeral = kNumerals[number - 1];
  // The loop adds a gap after each stroke, the last one included; starting at minus one gap takes
  // the surplus back. III is 3 * 0.16 + 2 * 0.06 = 0.6 wide and starts at x = 0.2; IV, the widest,
  // takes 0.68.
  double width = -kGap;
  for (const char stroke : numeral)
    width += (stroke == 'I' ? kBar : kVee) + kGap;
  double x = (1.0 - width) / 2;
  std::vector<SPolygon> outlines;
  for (const char stroke : numeral)
  {
    if (stroke == 'I')
    {
      outlines.push_back(Rect(x, kTop, x + kBar, kFoot));
      x += kBar + kGap;
      continue;
    }
    // Both bars end in the same foot, half a bar wide. A lone V starts at 0.27, has its middle at
    // 0.5 and stands on 0.46 to 0.54. Both list their points in the same direction, so they
    // reinforce each other where they overlap.
    const double middle = x + kVee / 2;
    outlines.push_back({{x, kTop}, {x + kBar, kTop}, {middle + kBar / 4, kFoot}, {middle - kBar / 4, kFoot}});
    outlines.push_back(
        {{x + kVee - kBar, kTop}, {x + kVee, kTop}, {middle + kBar / 4, kFoot}, {middle - kBar / 4, kFoot}});
    x += kVee + kGap;
  }
  return outlines;
}
