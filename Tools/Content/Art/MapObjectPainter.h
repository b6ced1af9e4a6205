#pragma once

#include "Content/Art/ImageDbBuilder.h"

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

void PaintMapObjects(CMasterPalette& palette, std::vector<SNamedPicture>& out);
