/*
 * Paints one of five small scenes into a picture, chosen by its name, and frames it.
 * PaintSitePicture wraps the picture in an SSiteCanvas, which turns fractions of the sides into
 * pixels, and hands that to the painter of the scene. A painter first lays the landscape over the
 * whole picture and then adds its props from back to front, so the order of the calls decides what
 * hides what. The pixels are the one state they share, and the seeds are constants.
 */
#include "Content/Art/SitePainter.h"

#include "Content/Art/DrawKit.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace sitepainter
{
namespace
{
using drawkit::SPolygon;
using tileshapes::Shade;

// The picture seen as a square of side 1: a scene is laid out in fractions
// of the width and the height, so that it keeps its look at any size.
struct SSiteCanvas
{
  // The canvas borrows the picture: its const methods still change the pixels, and the picture
  // must outlive it.
  SRgbaPicture& p;

  // Across and down scale apart: in a picture of 200 x 100, X(0.5) is 100 and Y(0.5) is 50, so
  // shapes stretch with the picture.
  double X(double f) const { return f * p.width; }
  double Y(double f) const { return f * p.height; }
  // A length that follows the smaller side.
  double L(double f) const { return f * std::min(p.width, p.height); }

  void Box(double x0, double y0, double x1, double y1, const SRgb& colour) const
  {
    drawkit::FillPolygon(p, drawkit::Rect(X(x0), Y(y0), X(x1), Y(y1)), colour);
  }
  void Shape(std::initializer_list<drawkit::SPoint> points, const SRgb& colour) const
  {
    SPolygon outline;
    for (const drawkit::SPoint& at : points)
      outline.push_back({X(at.x), Y(at.y)});
    drawkit::FillPolygon(p, outline, colour);
  }
  // The radii follow different sides, so equal rx and ry give a circle only in a square picture.
  void Oval(double cx, double cy, double rx, double ry, const SRgb& colour) const
  {
    drawkit::FillPolygon(p, drawkit::Ellipse(X(cx), Y(cy), X(rx), Y(ry)), colour);
  }
  // A light that shades off from its middle: the glow of a fire or a spell.
  void Glow(double cx, double cy, double radius, const SRgb& colour, double strength) const
  {
    // One radius in pixels for both directions keeps the glow round in a picture that is not
    // square.
    const double r = L(radius);
    for (int y = static_cast<int>(Y(cy) - r); y <= static_cast<int>(Y(cy) + r); ++y)
      for (int x = static_cast<int>(X(cx) - r); x <= static_cast<int>(X(cx) + r); ++x)
      {
        // The distance is 0 in the middle and 1 at the rim; the corners of the square walked here
        // lie beyond 1 and stay as they are. The squared fall-off fades fast: at a strength of
        // 0.5, a pixel half way out gets 0.5 * 0.5 * 0.5 = 0.125.
        const double d = std::hypot(x - X(cx), y - Y(cy)) / r;
        if (d < 1)
          scenery::Blend(p, x, y, colour, strength * (1 - d) * (1 - d));
      }
  }
};

// Sky over the land's horizon, then the ground below it.
void SiteLandscape(const SSiteCanvas& c, const SRgb (&sky)[2], char land, double horizon,
                   const SRgb (&ground)[2], uint32_t seed)
{
  // The horizon's foot lies 4 rows below this line, so the sky runs on to line + 4 behind it and
  // the ground starts there. At a height of 200 and a horizon of 0.5 the line is 100 and the two
  // meet at row 104.
  const int line = static_cast<int>(c.Y(horizon));
  scenery::GrainedGradient(c.p, 0, 0, c.p.width, line + 4, sky[0], sky[1], 0.03, 5, seed);
  scenery::LandHorizon(c.p, land, line, seed + 1);
  scenery::GrainedGradient(c.p, 0, line + 4, c.p.width, c.p.height, ground[0], ground[1], 0.12, 3, seed + 2);
}

// A black line, a bronze rim lit from the top left and a black line inside.
void SiteFrame(SRgbaPicture& p)
{
  const SRgb black{20, 15, 10};
  const SRgb light{226, 186, 108};
  const SRgb dark{96, 66, 32};
  // A ring one pixel wide, `inset` pixels from the edge. The bottom and right strips come last, so
  // the corners at the bottom left and the top right take the bottom colour.
  auto ring = [&p](int inset, const SRgb& top, const SRgb& bottom)
  {
    drawkit::FillRect(p, inset, inset, p.width - inset, inset + 1, top);
    drawkit::FillRect(p, inset, inset, inset + 1, p.height - inset, top);
    drawkit::FillRect(p, inset, p.height - inset - 1, p.width - inset, p.height - inset, bottom);
    drawkit::FillRect(p, p.width - inset - 1, inset, p.width - inset, p.height - inset, bottom);
  };
  // The rings are counted in pixels, not fractions: the frame takes 4 pixels on every side,
  // whatever the size of the picture.
  ring(0, black, black);
  ring(1, light, dark);
  // The inner bronze ring has a weaker contrast than the outer one: its light is dimmed and its
  // dark raised.
  ring(2, Shade(light, 0.85), Shade(dark, 1.2));
  ring(3, black, black);
}

// What a figure wears: its garment, what covers its head (or its hair) and
// its skin.
struct SSiteFigure
{
  SRgb garment;
  SRgb head;
  SRgb skin;
};

// A person standing with its feet on `feet`, `height` tall, in a long
// garment widening to the hem, arms at the sides and a round head.
void SiteFigure(const SSiteCanvas& c, double x, double feet, double height, const SSiteFigure& look)
{
  // All measures derive from the height, the widths too. With feet at 0.96 and a height of 0.5,
  // the top is 0.46, the head's radius 0.055 and the shoulders lie at 0.5755.
  const double top = feet - height;
  const double headR = height * 0.11;
  const double shoulder = top + headR * 2.1;
  c.Shape({{x - height * 0.12, shoulder},
           {x + height * 0.12, shoulder},
           {x + height * 0.2, feet},
           {x - height * 0.2, feet}},
          look.garment);
  // The right part of the garment is darker, in keeping with the light from the top left on the
  // frame.
  c.Shape({{x + height * 0.02, shoulder},
           {x + height * 0.12, shoulder},
           {x + height * 0.2, feet},
           {x + height * 0.04, feet}},
          Shade(look.garment, 0.75));
  // The side's sign mirrors one arm into two. The hand's middle lies just below the sleeve's end
  // (0.38 against 0.36 of the height), so the two overlap without a gap.
  for (const double side : {-1.0, 1.0})
  {
    c.Shape({{x + side * height * 0.11, shoulder},
             {x + side * height * 0.17, shoulder + height * 0.04},
             {x + side * height * 0.2, shoulder + height * 0.36},
             {x + side * height * 0.14, shoulder + height * 0.36}},
            Shade(look.garment, 0.88));
    c.Oval(x + side * height * 0.17, shoulder + height * 0.38, headR * 0.45, headR * 0.4, look.skin);
  }
  // The face reaches from 0.1 to 2.1 head radii below the top, so the chin just touches the line
  // of the shoulders.
  c.Oval(x, top + headR * 1.1, headR * 0.9, headR, look.skin);
  // Drawn over the face: the lower edge rises to a point in the middle, which leaves the face open
  // beneath it. The tip stands a quarter of a head radius above the top, so the figure is slightly
  // taller than its height.
  c.Shape({{x - headR * 1.05, top + headR * 1.1},
           {x - headR * 0.8, top + headR * 0.1},
           {x, top - headR * 0.25},
           {x + headR * 0.8, top + headR * 0.1},
           {x + headR * 1.05, top + headR * 1.1},
           {x, top + headR * 0.55}},
          look.head);
}

// A bottle of a potion: a round belly, a neck and a cork.
void SiteBottle(const SSiteCanvas& c, double x, double base, double size, const SRgb& liquid)
{
  // The belly ends 0.7 of the size above the base and the neck starts at 0.6, so they overlap; the
  // cork overlaps the neck too and brings the whole to 1.12 times the size.
  c.Oval(x, base - size * 0.35, size * 0.3, size * 0.35, liquid);
  c.Oval(x - size * 0.1, base - size * 0.45, size * 0.08, size * 0.1, Shade(liquid, 1.6));
  c.Box(x - size * 0.08, base - size, x + size * 0.08, base - size * 0.6, Shade(liquid, 0.8));
  c.Box(x - size * 0.1, base - size * 1.12, x + size * 0.1, base - size * 0.98, SRgb{150, 110, 70});
}

// A round shield with a rim and a boss.
void SiteShield(const SSiteCanvas& c, double cx, double cy, double r, const SRgb& face)
{
  // The rim is a larger disc under the face, of which a ring a tenth of the radius wide stays
  // visible.
  c.Oval(cx, cy, r * 1.1, r * 1.1, SRgb{200, 160, 70});
  c.Oval(cx, cy, r, r, face);
  // The corners of this band lie about 1.01 radii from the middle, a little past the face but
  // still within the rim.
  c.Shape(
      {{cx - r * 0.15, cy - r}, {cx + r * 0.15, cy - r}, {cx + r * 0.15, cy + r}, {cx - r * 0.15, cy + r}},
      Shade(face, 1.35));
  c.Oval(cx, cy, r * 0.25, r * 0.25, SRgb{226, 196, 110});
}

// A tent of two sides whose ridge is at (x, top), open at the front.
void SiteTent(const SSiteCanvas& c, double left, double x, double right, double top, double base,
              const SRgb& canvas)
{
  c.Shape({{left, base}, {x, top}, {right, base}}, canvas);
  c.Shape({{x, top}, {right, base}, {x + (right - x) * 0.35, base}}, Shade(canvas, 0.78));
  // The door's half width is 14% of the tent's. For a tent from 0.3 over 0.58 to 0.94 it is 0.09,
  // so the door ends at 0.67 on the ground, clear of the shaded side, which starts at 0.71.
  const double door = (right - left) * 0.14;
  c.Shape({{x - door, base}, {x, top + (base - top) * 0.45}, {x + door, base}}, SRgb{40, 30, 24});
}

// A pole from `top` down to `base` with a pennant flying to the right.
void SitePennant(const SSiteCanvas& c, double x, double top, double base, const SRgb& cloth)
{
  // The cloth keeps its size, 0.2 long and 0.09 high, however long the pole is.
  c.Box(x - 0.008, top, x + 0.008, base, SRgb{90, 64, 40});
  c.Shape({{x, top + 0.01}, {x + 0.2, top + 0.05}, {x, top + 0.1}}, cloth);
  c.Shape({{x, top + 0.055}, {x + 0.2, top + 0.05}, {x, top + 0.1}}, Shade(cloth, 0.75));
}

void PaintMerchantStall(const SSiteCanvas& c)
{
  SiteLandscape(c, {{92, 138, 196}, {196, 214, 226}}, 'H', 0.5, {{120, 150, 80}, {86, 110, 58}}, 21);
  scenery::Clouds(c.p, c.p.width, static_cast<int>(c.Y(0.3)), SRgb{244, 244, 240}, 0.7, 3, 22);
  const SRgb wood{110, 76, 44};
  c.Box(0.14, 0.28, 0.86, 0.62, SRgb{86, 58, 36});
  for (double x = 0.22; x < 0.86; x += 0.09)
    c.Box(x, 0.28, x + 0.008, 0.62, SRgb{66, 44, 28});
  // The merchant comes before the counter, which hides him from 0.58 down; his feet at 0.78 are
  // never seen.
  SiteFigure(c, 0.5, 0.78, 0.46, {{58, 100, 72}, {170, 52, 44}, {226, 180, 140}});
  c.Box(0.75, 0.33, 0.77, 0.52, SRgb{206, 210, 216});
  c.Box(0.72, 0.34, 0.8, 0.36, SRgb{214, 176, 80});
  c.Box(0.1, 0.2, 0.15, 0.9, wood);
  c.Box(0.85, 0.2, 0.9, 0.9, wood);
  // The awning spreads towards the viewer: its stripes are 0.09 wide at the top, from 0.14 to
  // 0.86, and 0.11 at the bottom, from 0.06 to 0.94. The oval at the end of a stripe is as wide as
  // the stripe, which gives the scalloped edge.
  for (int stripe = 0; stripe < 8; ++stripe)
  {
    const double x0 = 0.06 + stripe * 0.11, x1 = x0 + 0.11;
    const SRgb cloth = stripe % 2 == 0 ? SRgb{196, 48, 40} : SRgb{236, 224, 196};
    c.Shape({{0.14 + stripe * 0.09, 0.12}, {0.23 + stripe * 0.09, 0.12}, {x1, 0.28}, {x0, 0.28}}, cloth);
    c.Oval((x0 + x1) / 2, 0.28, 0.055, 0.035, cloth);
  }
  c.Box(0.08, 0.58, 0.92, 0.86, SRgb{132, 90, 52});
  c.Box(0.08, 0.58, 0.92, 0.62, SRgb{176, 128, 76});
  for (double y = 0.68; y < 0.86; y += 0.07)
    c.Box(0.08, y, 0.92, y + 0.008, SRgb{96, 64, 36});
  c.Oval(0.22, 0.52, 0.06, 0.07, SRgb{168, 96, 54});
  c.Box(0.2, 0.42, 0.24, 0.47, SRgb{140, 80, 44});
  // The bottles stand at 0.59, just below the counter's upper edge at 0.58, and so must be drawn
  // after it.
  SiteBottle(c, 0.34, 0.59, 0.12, SRgb{200, 40, 50});
  SiteBottle(c, 0.41, 0.59, 0.1, SRgb{60, 90, 210});
  SiteBottle(c, 0.47, 0.59, 0.11, SRgb{60, 170, 80});
  SiteShield(c, 0.68, 0.5, 0.08, SRgb{50, 80, 160});
  c.Box(0.74, 0.78, 0.96, 0.97, SRgb{120, 74, 40});
  c.Box(0.74, 0.78, 0.96, 0.81, SRgb{200, 160, 70});
  c.Oval(0.85, 0.78, 0.09, 0.025, SRgb{240, 204, 90});
  c.Oval(0.12, 0.86, 0.09, 0.11, SRgb{124, 84, 48});
  for (const double y : {0.8, 0.92})
    c.Box(0.03, y, 0.21, y + 0.015, SRgb{70, 70, 74});
}

void PaintQuartermaster(const SSiteCanvas& c)
{
  // 'N' is none of the lands LandHorizon names, so a line of forest stands on the horizon.
  SiteLandscape(c, {{58, 62, 110}, {232, 150, 96}}, 'N', 0.52, {{104, 112, 74}, {70, 74, 50}}, 31);
  SiteTent(c, 0.3, 0.58, 0.94, 0.22, 0.86, SRgb{206, 190, 150});
  SitePennant(c, 0.58, 0.05, 0.24, SRgb{40, 70, 160});
  // This mark lies within the pennant's cloth but has its own fixed place, so it has to move along
  // with the pennant.
  c.Shape({{0.62, 0.075}, {0.66, 0.09}, {0.62, 0.1}}, SRgb{230, 196, 90});
  const SRgb crate{150, 108, 60};
  // Each list is left, top, right, bottom and must hold four values, as they are read by position
  // below. The second crate stands on the first: its bottom and the other's top are both 0.7.
  for (const auto& box : {std::initializer_list<double>{0.05, 0.7, 0.25, 0.9},
                          std::initializer_list<double>{0.09, 0.52, 0.23, 0.7}})
  {
    const double* b = box.begin();
    c.Box(b[0], b[1], b[2], b[3], crate);
    c.Shape({{b[0], b[1]}, {b[0] + 0.02, b[1]}, {b[2], b[3] - 0.02}, {b[2], b[3]}}, Shade(crate, 0.7));
    c.Shape({{b[2] - 0.02, b[1]}, {b[2], b[1]}, {b[0] + 0.02, b[3]}, {b[0], b[3]}}, Shade(crate, 0.7));
  }
  for (const double x : {0.84, 0.88, 0.92})
  {
    c.Box(x - 0.006, 0.4, x + 0.006, 0.92, SRgb{100, 72, 44});
    c.Shape({{x - 0.015, 0.41}, {x, 0.35}, {x + 0.015, 0.41}}, SRgb{200, 204, 212});
  }
  c.Box(0.8, 0.6, 0.96, 0.62, SRgb{86, 60, 36});
  SiteFigure(c, 0.36, 0.94, 0.46, {{40, 70, 160}, {150, 156, 168}, {222, 176, 136}});
  // Drawn after the figure, whose left hand is at about (0.28, 0.76), so that the shield covers
  // the hand and seems to be held.
  SiteShield(c, 0.28, 0.78, 0.05, SRgb{176, 40, 40});
}

void PaintMageTower(const SSiteCanvas& c)
{
  SiteLandscape(c, {{14, 16, 44}, {70, 52, 112}}, 'N', 0.7, {{52, 58, 66}, {30, 32, 40}}, 41);
  scenery::Stars(c.p, c.p.width, static_cast<int>(c.Y(0.6)), 40, 42);
  c.Oval(0.82, 0.13, 0.07, 0.06, SRgb{230, 228, 204});
  // A disc in a night colour covers part of the moon and leaves a crescent; its colour has to stay
  // close to the sky around it.
  c.Oval(0.85, 0.11, 0.06, 0.05, SRgb{28, 26, 62});
  const SRgb stone{132, 126, 140};
  c.Shape({{0.35, 0.92}, {0.4, 0.3}, {0.6, 0.3}, {0.65, 0.92}}, stone);
  c.Shape({{0.52, 0.92}, {0.55, 0.3}, {0.6, 0.3}, {0.65, 0.92}}, Shade(stone, 0.7));
  for (double y = 0.36; y < 0.92; y += 0.06)
  {
    // The inset follows the slant of the walls, which close in by 0.05 over a height of 0.62. At y
    // = 0.36 it is 0.045, so the course of stones runs from 0.395 to 0.605.
    const double inset = (0.92 - y) * 0.08;
    c.Box(0.35 + inset, y, 0.65 - inset, y + 0.006, Shade(stone, 0.55));
  }
  c.Box(0.37, 0.28, 0.63, 0.33, Shade(stone, 0.85));
  // The glow precedes the roof, which covers its middle and leaves a halo around the spire.
  c.Glow(0.5, 0.06, 0.28, SRgb{170, 120, 255}, 0.55);
  c.Shape({{0.33, 0.3}, {0.5, 0.03}, {0.67, 0.3}}, SRgb{96, 52, 140});
  c.Shape({{0.5, 0.03}, {0.67, 0.3}, {0.54, 0.3}}, SRgb{66, 34, 104});
  drawkit::FillPolygon(c.p, drawkit::Star(c.X(0.5), c.Y(0.04), c.L(0.05), c.L(0.02), 5), SRgb{250, 220, 120});
  const SRgb light{250, 214, 110};
  // Each pair is the left edge and the top of a window. The oval is centred on the upper edge of
  // the box and rounds it into an arch.
  for (const auto& window :
       {std::initializer_list<double>{0.47, 0.38}, std::initializer_list<double>{0.44, 0.54},
        std::initializer_list<double>{0.52, 0.66}})
  {
    const double* w = window.begin();
    c.Glow(w[0] + 0.025, w[1] + 0.04, 0.09, light, 0.35);
    c.Box(w[0], w[1] + 0.02, w[0] + 0.05, w[1] + 0.08, light);
    c.Oval(w[0] + 0.025, w[1] + 0.02, 0.025, 0.02, light);
  }
  c.Box(0.45, 0.82, 0.55, 0.92, SRgb{76, 50, 30});
  c.Oval(0.5, 0.82, 0.05, 0.04, SRgb{76, 50, 30});
  for (int i = 0; i < 6; ++i)
  {
    // The second number of the hash, 1 here and 2 for y, keeps the two coordinates apart; with the
    // same number the sparks would line up on a slope.
    const double x = 0.2 + 0.6 * tileshapes::Unit(tileshapes::Hash(i, 1, 43));
    const double y = 0.15 + 0.4 * tileshapes::Unit(tileshapes::Hash(i, 2, 43));
    drawkit::FillPolygon(c.p, drawkit::Star(c.X(x), c.Y(y), c.L(0.025), c.L(0.008), 4), SRgb{214, 190, 255});
  }
}

void PaintMercenaryCamp(const SSiteCanvas& c)
{
  SiteLandscape(c, {{70, 90, 150}, {240, 176, 110}}, 'H', 0.55, {{110, 124, 70}, {70, 78, 46}}, 51);
  SiteTent(c, 0.56, 0.74, 0.94, 0.38, 0.68, SRgb{196, 170, 120});
  // The nearer tent, with its base lower in the picture, follows the farther one and overlaps
  // nothing that should stand before it.
  SiteTent(c, 0.04, 0.27, 0.52, 0.3, 0.8, SRgb{168, 52, 44});
  SitePennant(c, 0.27, 0.1, 0.32, SRgb{60, 130, 70});
  // The puffs of smoke rise, drift right and grow: from (0.56, 0.62) and 0.04 wide to the side, up
  // to (0.65, 0.32) and 0.085.
  for (int i = 0; i < 4; ++i)
    c.Oval(0.56 + i * 0.03, 0.62 - i * 0.1, 0.04 + i * 0.015, 0.035 + i * 0.01, SRgb{120, 116, 118});
  // The fire is built up from its light: the glow on the ground, the crossed logs, the orange
  // flame and the yellow core inside it.
  c.Glow(0.58, 0.84, 0.3, SRgb{255, 170, 70}, 0.5);
  c.Shape({{0.48, 0.9}, {0.5, 0.88}, {0.68, 0.84}, {0.66, 0.86}}, SRgb{92, 60, 34});
  c.Shape({{0.48, 0.84}, {0.5, 0.86}, {0.68, 0.9}, {0.66, 0.88}}, SRgb{110, 72, 40});
  c.Shape({{0.5, 0.87}, {0.54, 0.72}, {0.57, 0.8}, {0.6, 0.66}, {0.63, 0.79}, {0.66, 0.87}},
          SRgb{236, 110, 40});
  c.Shape({{0.53, 0.87}, {0.57, 0.76}, {0.6, 0.82}, {0.63, 0.87}}, SRgb{255, 220, 90});
  SiteShield(c, 0.14, 0.86, 0.07, SRgb{40, 70, 150});
  SiteFigure(c, 0.83, 0.96, 0.44, {{120, 96, 64}, {140, 144, 152}, {214, 166, 126}});
  // The spear passes over the figure's right hand, at about (0.905, 0.79), and ends level with the
  // feet, so it must follow the figure.
  c.Box(0.905, 0.3, 0.915, 0.96, SRgb{100, 72, 44});
  c.Shape({{0.895, 0.31}, {0.91, 0.24}, {0.925, 0.31}}, SRgb{200, 204, 212});
}

// The straw man the recruits beat, on its post with a cross bar.
void SiteDummy(const SSiteCanvas& c, double x)
{
  // Only the place across is free; the heights are fixed to suit the ground of this scene.
  const SRgb post{110, 76, 44};
  const SRgb straw{214, 182, 100};
  c.Box(x - 0.012, 0.36, x + 0.012, 0.92, post);
  c.Box(x - 0.14, 0.47, x + 0.14, 0.5, post);
  c.Oval(x, 0.62, 0.09, 0.14, straw);
  c.Oval(x + 0.03, 0.64, 0.05, 0.11, Shade(straw, 0.85));
  for (const double y : {0.56, 0.68})
    c.Box(x - 0.085, y, x + 0.085, y + 0.015, SRgb{120, 90, 50});
  c.Oval(x, 0.41, 0.06, 0.06, SRgb{196, 166, 116});
  c.Box(x - 0.12, 0.47, x - 0.09, 0.53, straw);
  c.Box(x + 0.09, 0.47, x + 0.12, 0.53, straw);
}

void PaintTrainingGround(const SSiteCanvas& c)
{
  SiteLandscape(c, {{104, 150, 206}, {206, 222, 230}}, 'H', 0.48, {{196, 172, 124}, {150, 126, 86}}, 61);
  scenery::Clouds(c.p, c.p.width, static_cast<int>(c.Y(0.3)), SRgb{244, 244, 240}, 0.7, 3, 62);
  const SRgb fence{126, 90, 54};
  for (double x = 0.02; x < 1; x += 0.12)
    c.Box(x, 0.46, x + 0.02, 0.62, fence);
  for (const double y : {0.49, 0.56})
    c.Box(0, y, 1, y + 0.015, fence);
  c.Box(0.72, 0.5, 0.735, 0.8, SRgb{100, 70, 42});
  c.Box(0.82, 0.5, 0.835, 0.8, SRgb{100, 70, 42});
  // The discs go from the largest to the smallest, as each covers the middle of the one before:
  // the radii across are 0.12, 0.09, 0.06 and 0.03.
  const SRgb rings[] = {{236, 232, 220}, {196, 48, 40}, {236, 232, 220}, {196, 48, 40}};
  for (int ring = 0; ring < 4; ++ring)
    c.Oval(0.78, 0.46, 0.12 - ring * 0.03, 0.1 - ring * 0.025, rings[ring]);
  c.Box(0.72, 0.43, 0.8, 0.445, SRgb{90, 60, 36});
  SiteDummy(c, 0.28);
  SiteFigure(c, 0.56, 0.96, 0.5, {{150, 40, 40}, {70, 50, 36}, {210, 160, 120}});
  // The leaning staff crosses the drill master's right hand, hence its place after the figure.
  c.Shape({{0.64, 0.98}, {0.66, 0.98}, {0.7, 0.42}, {0.68, 0.42}}, SRgb{120, 86, 50});
}
}

// The name must match exactly. An unknown one returns before anything is drawn, so the picture is
// left as it was.
bool PaintSitePicture(SRgbaPicture& p, const std::string& name)
{
  const SSiteCanvas canvas{p};
  if (name == kMerchantStall)
    PaintMerchantStall(canvas);
  else if (name == kQuartermaster)
    PaintQuartermaster(canvas);
  else if (name == kMageTower)
    PaintMageTower(canvas);
  else if (name == kMercenaryCamp)
    PaintMercenaryCamp(canvas);
  else if (name == kTrainingGround)
    PaintTrainingGround(canvas);
  else
    return false;
  // The frame comes last, since the scenes paint right up to the edges.
  SiteFrame(p);
  return true;
}
}
