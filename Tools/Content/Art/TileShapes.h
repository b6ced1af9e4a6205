#pragma once

#include "Content/Art/ArtColours.h"

#include <cstdint>

// What the painters of map pictures share: hashing and periodic noise, the
// diamond of a cell in its own coordinates and the distance to the edges a
// neighbour mask calls unlike, and colour mixing.
namespace tileshapes
{
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c);
// A hash as a number in 0..1.
double Unit(uint32_t h);
// Value noise in -1..1 that repeats with period 1 in u and v, so that the
// same picture laid on neighbouring cells joins without a seam.
double PeriodicNoise(double u, double v, int cells, uint32_t seed);
// The cell coordinates of a pixel of the 56 x 28 diamond whose top corner
// is at (28 + left, top): u grows towards the lower right edge, v towards
// the lower left; the diamond is 0 <= u, v < 1.
void PixelToCell(int x, int y, int top, double& u, double& v, int left = 0);
bool InsideDiamond(double u, double v);
// Distance (in cell units) to the nearest neighbour the mask calls unlike;
// 9 when all are alike. Bits from the highest: top corner, upper right edge,
// right corner, lower right edge, bottom corner, lower left edge, left
// corner, upper left edge.
double EdgeDistance(double u, double v, uint8_t mask);
double Smooth(double edge0, double edge1, double x);
SRgb Mix(const SRgb& a, const SRgb& b, double t);
SRgb Shade(const SRgb& c, double f);
}
