/*
 * Paints landmarks in code, mountains or a frozen lake, onto a picture whose width sets the
 * footprint they stand on. PaintDrawnLandmark chooses the painter by kind, and the painters work
 * from back to front, later shapes covering earlier ones. All irregularity comes from hashes with
 * fixed seeds, so the same kind and size are painted alike each time. A dark outline goes on last,
 * around the finished shape. CheckLandmarkFills is a separate test that a landmark picture is
 * large enough for its footprint.
 */
#include "Content/Art/LandmarkPainter.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/ReliefKit.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using drawkit::SPolygon;
using tileshapes::Hash;
using tileshapes::Mix;
using tileshapes::Shade;
using tileshapes::Unit;

// A cell's diamond is 56 x 28: the footprint of a picture `width` wide.
constexpr int kLandmarkCellWidth = 56;

// Centre and half extents of the ground diamond, in pixels of the picture.
struct SFootprint
{
  double cx = 0;
  double cy = 0;
  double halfWidth = 0;
  double halfHeight = 0;
};

SFootprint FootprintOf(int width, int height)
{
  // The division drops part cells, but at least one counts. A width of 168 is 3 cells, so the half
  // extents are 84 and 42; a width of 40 still gets a half height of 14.
  const int cells = std::max(1, width / kLandmarkCellWidth);
  return {width / 2.0, height / 2.0, width / 2.0, cells * 14.0};
}

// A skyline from the footprint's left corner to its right one, its feet
// `foot`: `tops` gives each top's place across (0..1) and height (share of
// `room`), in order; a notched saddle lies between two tops, so that each
// is a peak of its own with its snow and gullies.
SPolygon Skyline(const SFootprint& f, double foot, double room,
                 const std::vector<std::pair<double, double>>& tops, uint32_t seed)
{
  // The span is twice 0.97 of the half width, which keeps the skyline centred and just inside the
  // footprint's corners.
  const double left = f.cx - f.halfWidth * 0.97, span = f.halfWidth * 1.94;
  SPolygon outline = {{left, foot}};
  for (size_t i = 0; i < tops.size(); ++i)
  {
    const auto& [across, height] = tops[i];
    if (i > 0)
    {
      const auto& [before, lower] = tops[i - 1];
      // The saddle is measured from the lower neighbour, so it stays below both. Between tops of
      // 0.6 and 0.97 it starts at 0.6 * 0.72 = 0.432 of the room, before the hashed part is added.
      const double saddle =
          std::min(lower, height) * (0.72 + 0.1 * Unit(Hash(static_cast<uint32_t>(i), 1, seed)));
      outline.push_back({left + span * (before + across) / 2, foot - room * saddle});
    }
    outline.push_back({left + span * across, foot - room * height});
  }
  outline.push_back({left + span, foot});
  return outline;
}

// The peaks, and foothills before their feet in a darker rock.
void PaintPeaks(SRgbaPicture& p, const SFootprint& f, const std::vector<std::pair<double, double>>& tops,
                uint32_t seed)
{
  // The feet stand a little in front of the footprint's centre. A top of height 1 would reach row
  // 6, so the rows above stay free.
  const double foot = f.cy + f.halfHeight * 0.45, room = foot - 6;
  relief::SPeakLook look{SRgb{112, 106, 104}, SRgb{168, 178, 190}, 0.35};
  look.snow = room * 0.3;
  relief::Peaks(p, Skyline(f, foot, room, tops, seed), look, seed);
  // Painted after the peaks so that the hills hide their feet; the shifted seed gives them a shape
  // of their own.
  relief::SPeakLook hills{SRgb{96, 90, 80}, SRgb{150, 156, 150}, 0.2};
  const SFootprint front{f.cx, f.cy, f.halfWidth * 0.9, f.halfHeight};
  relief::Peaks(p,
                Skyline(front, f.cy + f.halfHeight * 0.7, room * 0.3,
                        {{0.1, 0.45}, {0.3, 0.7}, {0.55, 0.5}, {0.78, 0.8}, {0.93, 0.4}}, seed + 1),
                hills, seed + 1);
  // The feet follow the footprint's front edges, worn ragged.
  for (int x = 0; x < p.width; ++x)
  {
    // Runs from 0 at the middle to 1 at the corners, so the cut hangs lowest in the middle. With a
    // centre at row 100 and a half height of 42 it lies near row 138 there and near row 100 at the
    // corners. The hash takes x / 4, which makes notches four columns wide.
    const double across = std::abs(x + 0.5 - f.cx) / f.halfWidth;
    const double edge = f.cy + f.halfHeight * (1 - across) * 0.9 + 3 * Unit(Hash(x / 4, 2, seed));
    // Everything below the edge turns transparent, peaks and hills alike, so this has to follow
    // both.
    for (int y = std::max(0, static_cast<int>(edge)); y < p.height; ++y)
      PixelAt(p, x, y)[3] = 0;
  }
}

void PaintFrozenLake(SRgbaPicture& p, const SFootprint& f)
{
  // The snowy bank, the firs and rocks along the far shore, the ice.
  drawkit::FillPolygon(p, drawkit::Ellipse(f.cx, f.cy, f.halfWidth * 0.96, f.halfHeight * 0.94),
                       SRgb{214, 222, 232});
  // Slightly smaller and moved up and left, so the darker ellipse beneath stays visible as a rim.
  drawkit::FillPolygon(p, drawkit::Ellipse(f.cx - 2, f.cy - 1, f.halfWidth * 0.93, f.halfHeight * 0.9),
                       SRgb{238, 242, 248});
  for (int i = 0; i < 13; ++i)
  {
    // Spreads 13 things evenly over the shore: u runs from -12/13 to 12/13 and is 0 for the
    // seventh.
    const double t = (i + 0.5) / 13, u = t * 2 - 1, x = f.cx + u * f.halfWidth * 0.8;
    // Follows the upper half of the ice's ellipse, one pixel above its edge. The factors 0.8 and
    // 0.72 must match rx and ry below, or the trees leave the shore.
    const double y = f.cy - f.halfHeight * 0.72 * std::sqrt(std::max(0.0, 1 - u * u)) + 2;
    const double h = 26 + 16 * Unit(Hash(i, 1, 71));
    // Rocks take places 2, 6 and 10; the other ten are firs with a patch of snow on the left side.
    if (i % 4 == 2)
      relief::FillRound(p, drawkit::Ellipse(x, y, 10, 7), SRgb{120, 118, 116}, x, 10, 0.1, 73);
    else
    {
      relief::FillRound(p, {{x - 8, y}, {x, y - h}, {x + 8, y}}, SRgb{38, 68, 56}, x, 8, 0.1, 75);
      drawkit::FillPolygon(p, {{x - 4, y - h * 0.45}, {x, y - h * 0.75}, {x + 1, y - h * 0.45}},
                           SRgb{236, 240, 246});
    }
  }
  const double rx = f.halfWidth * 0.8, ry = f.halfHeight * 0.72;
  relief::FillShaded(p, drawkit::Ellipse(f.cx, f.cy + 3, rx, ry),
                     [&](int x, int y)
                     {
                       // Both run from -1 to 1 across the ice, so the share of the second blue
                       // grows from 0 at the far edge to 1 at the near one. The sheen is 1 at u =
                       // -0.35, v = -0.3, in the upper left, and has fallen to about 0.01 at the
                       // centre.
                       const double u = (x - f.cx) / rx, v = (y - f.cy - 3) / ry;
                       const double sheen =
                           std::exp(-14 * (u + 0.35) * (u + 0.35) - 30 * (v + 0.3) * (v + 0.3));
                       return Mix(Mix(SRgb{176, 206, 228}, SRgb{126, 164, 198}, 0.5 + 0.5 * v),
                                  SRgb{240, 246, 252}, 0.55 * sheen + 0.06 * Unit(Hash(x / 3, y / 2, 77)));
                     });
  // Cracks across the ice.
  for (int i = 0; i < 7; ++i)
  {
    double x = f.cx + (Unit(Hash(i, 2, 79)) * 2 - 1) * rx * 0.6,
           y = f.cy + (Unit(Hash(i, 3, 79)) * 2 - 1) * ry * 0.5;
    for (int step = 0; step < 10; ++step)
    {
      // Each step starts where the last one ended, which keeps the crack in one piece. The
      // separate seeds let the sideways and the up and down moves vary independently.
      const double nx = x + (Unit(Hash(i, step, 81)) * 2 - 1) * 9,
                   ny = y + (Unit(Hash(i, step, 83)) * 2 - 1) * 4;
      drawkit::FillPolygon(p, {{x, y}, {nx, ny}, {nx, ny + 0.9}, {x, y + 0.9}}, SRgb{118, 150, 182});
      x = nx;
      y = ny;
    }
  }
}
}

bool PaintDrawnLandmark(const std::string& kind, int width, int height, SRgbaPicture& out, std::string& error)
{
  // The output is replaced before the kind is checked, so an unknown kind still leaves a fresh
  // picture there.
  out = MakePicture(width, height);
  const SFootprint f = FootprintOf(width, height);
  if (kind == "great-mountain")
    PaintPeaks(out, f, {{0.14, 0.34}, {0.3, 0.6}, {0.5, 0.97}, {0.7, 0.66}, {0.86, 0.4}}, 85);
  else if (kind == "twin-peaks")
    PaintPeaks(out, f, {{0.12, 0.4}, {0.33, 0.95}, {0.67, 0.9}, {0.88, 0.42}}, 87);
  else if (kind == "frozen-lake")
    PaintFrozenLake(out, f);
  else
  {
    error = "no drawn landmark \"" + kind + "\"";
    return false;
  }
  // The outline comes after the painters have cut their shape, so it follows the ragged front edge
  // too.
  out = drawkit::Outlined(out, SRgb{30, 28, 34});
  return true;
}

// Compares the longer side of the trimmed picture with the full width, so a tall, narrow landmark
// passes by its height: one that shows 90 x 150 on a width of 168 is judged by the 150.
bool CheckLandmarkFills(const std::string& name, const SRgbaPicture& picture, std::string& error)
{
  const SRgbaPicture shown = TrimPicture(picture);
  if (std::max(shown.width, shown.height) >= kLandmarkFill * picture.width)
    return true;
  error = name + ": the landmark shows " + std::to_string(shown.width) + " x " +
          std::to_string(shown.height) + " on a footprint " + std::to_string(picture.width) + " wide";
  return false;
}
