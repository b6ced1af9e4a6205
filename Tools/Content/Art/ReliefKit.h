#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/PngFiles.h"

#include <cstdint>
#include <functional>

// Solid things of the painted views (the capitals' backdrops, the chapters'
// clips) given their volume: mountains whose faces take the light from the
// upper left or turn from it, round towers and cones shaded across their
// width, stone laid in blocks each of its own tone, soft shadows. Every
// scattering is drawn from a seed, so a picture is the same at every build.
namespace relief
{
// The light on a round body at `t` across it, from -1 (its left edge) to 1
// (its right edge), the light falling from the left and the front: about
// 1.2 a third of the way in from the left, 0.55 at the right edge.
double RoundLight(double t);

// Fills the outline, each pixel in the colour `paint` gives for it; the
// outline's edges are smoothed as every polygon's are.
void FillShaded(SRgbaPicture& p, const drawkit::SPolygon& outline,
                const std::function<SRgb(int x, int y)>& paint);

// A round body (a tower, a cone, a spire) in `colour`, lit across its width
// from `cx - half` to `cx + half`, with a grain of its material.
void FillRound(SRgbaPicture& p, const drawkit::SPolygon& outline, const SRgb& colour, double cx, double half,
               double grain, uint32_t seed);

// Mountains: the outline's first and last points are the feet at the
// ground, the points between them the skyline. Each peak's face towards the
// light is lit and the other in shade, the crest between them wandering
// down from the top; gullies run down from each top, snow lies `snow` deep
// below the tops (none at 0) and the foot fades into `haze` by `hazeAmount`.
struct SPeakLook
{
  SRgb rock;
  SRgb haze;
  double hazeAmount = 0.3;
  double snow = 0;
  SRgb snowLit = {236, 240, 246};
  SRgb snowShade = {164, 176, 200};
  // How deep the gullies are cut: 1 for rock, less for grassy hills.
  double gullies = 1.0;
};
void Peaks(SRgbaPicture& p, const drawkit::SPolygon& outline, const SPeakLook& look, uint32_t seed);

// Stone laid in courses between the rows y0 and y1: every block of its own
// tone, lit along its top, a dark joint below and right of it, the whole
// face darkening towards its foot.
void Masonry(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& stone, int course, int block,
             uint32_t seed);

// Darkens the rows from `y` down over `depth` rows between x0 and x1, most
// at the top: the shadow under an overhang or at a wall's foot.
void ShadowBelow(SRgbaPicture& p, int x0, int x1, int y, int depth, double strength);

// Darkens a band `width` wide right of x from y0 to y1, fading to the
// right: the shadow a tower casts on the wall behind it.
void ShadowRight(SRgbaPicture& p, int x, int width, int y0, int y1, double strength);

// A soft light laid over what is drawn, strongest at the middle.
void Glow(SRgbaPicture& p, double cx, double cy, double rx, double ry, const SRgb& colour, double strength);
}
