#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <cstdint>
#include <vector>

class CMasterPalette;

// The drawn pictures of the map that are not terrain: the fog over the
// cells a player has not seen, and the minimap's land patterns and marks.
//
// Fog tiles "GFOGiivv" (56 x 56, centred on their cell): tile index ii is
// the class of the fogged cell's neighbour mask (the map's own table), the
// mist thinning out towards the seen neighbours; the interior tile 00 has
// five variants. Edge tiles 82..89 (variant 00) lay mist over the ring of
// cells beyond the map's border: 82 top corner, 83 upper right side, 84
// right corner, 85 lower right side, 86 bottom corner, 87 lower left side,
// 88 left corner, 89 upper left side.
constexpr int kFogTileSide = 56;
constexpr int kFogInteriorVariants = 5;
constexpr int kFogEdgeFirst = 82;
constexpr int kFogEdgeCount = 8;
constexpr int kFogEdgeWidth = 168;
constexpr int kFogEdgeHeight = 112;
// The minimap is kMinimapSide pixels square.
constexpr int kMinimapSide = 144;

// The fog tiles; masks[i] is the neighbour mask tile i stands for.
void PaintFogTiles(CMasterPalette& palette, const std::vector<uint8_t>& masks,
                   std::vector<SNamedPicture>& out);
// The seven land patterns "ISOX05IX".."ISOX12IX" (but 07), the unexplored
// picture "ISOX07IX" and the nineteen marks "GPL...".
void PaintMinimapPictures(CMasterPalette& palette, std::vector<SNamedPicture>& out);
