#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <map>
#include <string>
#include <vector>

class CMasterPalette;

// Drawn stand-ins for the map objects' pictures that the image tables and
// the map display name, until their finished art comes: capitals by race,
// villages by size, flags and shields, landmarks, sites, ruins, bags,
// tombs, rods, the gold crystal, roads, the objective, invisibility,
// illusion and footprint marks. Each is centred on its footprint like
// every map image, and sized to it.
constexpr int kLandmarkPictures = 32;
constexpr int kRoadPictures = 20;

// The road pieces' shapes: the neighbour mask of a shape index (bit 3 a road
// at (x, y - 1), the upper right; bit 2 at (x - 1, y), the upper left; bit 1
// at (x + 1, y), the lower right; bit 0 at (x, y + 1), the lower left), and
// the index the editor gives a mask. Indices 16 and above are drawn as a
// piece without neighbours.
int RoadMaskOfIndex(int index);
int RoadIndexOfMask(int mask);

// A landmark's footprint (its side in cells) and whether it is a mountain,
// by its picture number; a number without one is drawn on two cells.
struct SLandmarkShape
{
  int cells = 2;
  bool mountain = false;
};
// The shapes of the landmark table (GLmark.csv: picture number n is the
// landmark whose identifier ends in n).
bool ReadLandmarkShapes(const std::string& path, std::map<int, SLandmarkShape>& shapes, std::string& error);

void PaintMapObjects(CMasterPalette& palette, const std::map<int, SLandmarkShape>& landmarks,
                     std::vector<SNamedPicture>& out);
