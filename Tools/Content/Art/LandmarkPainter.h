#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

// The landmarks that the imported art holds no picture of their size for,
// drawn to fill their footprint (Content/Pictures/MapObjects.csv names one
// as "drawn:<kind>"): the picture is the map picture's own size, the
// footprint's diamond centred on it as on every map image.
//   great-mountain  one massive peak with its shoulders, snow on its top,
//                   its feet across the whole footprint;
//   twin-peaks      two snowy peaks of nearly one height, a saddle between;
//   frozen-lake     a lake of ice with cracks and a snowy shore, rocks and
//                   firs along its far side.
// False, naming it, for another kind.
bool PaintDrawnLandmark(const std::string& kind, int width, int height, SRgbaPicture& out,
                        std::string& error);

// A landmark stands as large as its footprint: false, giving the sizes,
// when what the picture shows is neither as wide nor (a tower) as tall as
// kLandmarkFill of its footprint's width (the picture's width).
constexpr double kLandmarkFill = 0.6;
bool CheckLandmarkFills(const std::string& name, const SRgbaPicture& picture, std::string& error);
