#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

// The small drawing steps every clip painter shares: colour blends, a
// repeatable noise, filled ellipses and weighted blends over what is drawn.
namespace clipink
{
constexpr double kPi = 3.14159265358979323846;

SRgb Mix(const SRgb& a, const SRgb& b, double t);
// Each channel times f, kept in 0 .. 255.
SRgb Scaled(const SRgb& c, double f);
// A repeatable value in 0 .. 1 for a point and a seed.
double ClipHash(int x, int y, int seed);
SRgb GetPixel(const SRgbaPicture& picture, int x, int y);
void FillRect(SRgbaPicture& picture, int left, int top, int right, int bottom, const SRgb& colour);
void FillEllipse(SRgbaPicture& picture, double cx, double cy, double rx, double ry, const SRgb& colour);
// Lays colour over the pixel with the weight; outside the picture nothing.
void Blend(SRgbaPicture& picture, int x, int y, const SRgb& colour, double weight);
// A soft spot for transparent clips, which hold no half-covered pixels: the
// colour fades towards `rim` at the edge of the radius, and a pixel is set
// where the spot is at least as strong as the dither's threshold.
void Glow(SRgbaPicture& picture, double cx, double cy, double radius, const SRgb& core, const SRgb& rim,
          double strength, int seed);
// A line of the given width from (x0, y0) to (x1, y1).
void Stroke(SRgbaPicture& picture, double x0, double y0, double x1, double y1, double width,
            const SRgb& colour);
}
