#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

class IKelmoraObjectMap;

namespace terramaker
{
// The map display after an object tool's change.

// Shows (or takes away) the images of an object of the map.
void ShowObject(const IKelmoraObjectMap* map, const CKelmoraID& id, bool show);
// Shows again every element covering the cell.
void ShowObjectsAt(const IKelmoraObjectMap* map, const MapPosition& cell);
// Shows again the road pieces of the cell and its eight neighbours, which
// join their neighbours.
void ShowRoadsAround(const IKelmoraObjectMap* map, const MapPosition& cell);
// After a dialog's change: the object shown again (when the id is valid),
// then every map display redrawn.
void ShowChangedObject(const IKelmoraObjectMap* map, const CKelmoraID& id);
// Shows again the terrain of the rectangle's cells on the map.
void ShowTiles(const IKelmoraObjectMap* map, const MapRect& rect);
}
