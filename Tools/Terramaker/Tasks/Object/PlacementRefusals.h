#pragma once

#include "Scenario/Map/MapGeometry.h"

class IKelmoraObjectMap;

namespace terramaker
{
// Why a placing tool refuses to put an object of the size (in cells) with
// its first cell at the cell, as the map maker reads it: the id of the
// interface text. The footprint or the ring around a larger object off the
// map; another object on the footprint; a footprint cell of rough ground (a
// larger object stands on plain alone, nothing on mountains); else the
// neighbours' rules (another object or rough ground too close).
const char* PlacementRefusalText(const IKelmoraObjectMap* map, const MapPosition& cell, int width,
                                 int height);
}
