#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/PngFiles.h"

#include <cstdint>

// What the painters of views share (the capitals' backdrops, the battle
// fields): grained ground and sky, ridges of hills and mountains with snow,
// clouds, stars, dead trees and gravestones. Every scattering is drawn from
// a seed, so a picture is the same at every build.
namespace scenery
{
// The colour laid over the pixel by the amount (0..1), the pixel made opaque.
void Blend(SRgbaPicture& p, int x, int y, const SRgb& colour, double amount);
// A vertical blend whose every pixel is lightened or darkened by a grain
// of `cell` pixels and its strength.
void GrainedGradient(SRgbaPicture& p, int x0, int y0, int x1, int y1, const SRgb& top, const SRgb& bottom,
                     double grain, int cell, uint32_t seed);
// A ridge of peaks from x = 0 to the width whose foot is `foot`: a peak
// every `step` pixels, between `low` and `high` above the foot, and the
// saddles between them at about two thirds of `low`.
drawkit::SPolygon Ridge(int width, int foot, int step, int low, int high, uint32_t seed);
// Snow on the peaks of a ridge: a cap on every point that rises above its
// neighbours by more than `above`.
void SnowCaps(SRgbaPicture& p, const drawkit::SPolygon& ridge, double above, const SRgb& snow);
// Soft clouds in the sky above the horizon: flattened blobs drawn
// half-transparent.
void Clouds(SRgbaPicture& p, int width, int horizon, const SRgb& colour, double opacity, int count,
            uint32_t seed);
// Stars scattered above the horizon.
void Stars(SRgbaPicture& p, int width, int horizon, int count, uint32_t seed);
// A tree of bare branches growing up from (x, y).
void DeadTree(SRgbaPicture& p, double x, double y, double height, const SRgb& wood, uint32_t seed);
// A gravestone, rounded or a cross, standing on (x, y).
void Gravestone(SRgbaPicture& p, double x, double y, double size, bool cross, const SRgb& stone);
// What stands on the horizon of a land, over its sky and along the whole
// width, its foot 4 rows below `horizon`: green hills and woods (H, the
// Crown's), snowy peaks (D, the Holds'), volcanoes under ash clouds (E, the
// Covenant's), dead trees and graves under the stars and the moon (U, the
// Court's), a line of forest (any other: neutral lands).
void LandHorizon(SRgbaPicture& p, char land, int horizon, uint32_t seed);
}
