#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class CKelmoraMap;

namespace terramaker
{
// A new map of an allowed size: every block made, each cell plain neutral
// land, and the tiles of every cell chosen. False when the map has a size
// already, for a size not allowed, or when a block cannot be made or
// inserted (the blocks inserted before stay).
bool InitNewMap(CKelmoraMap& map, IKelmoraObjectMap* objects, int size);

// Paints the ground of the cells that lie on the map: water and mountains
// make the land neutral first, the tiles of the cell are cleared and chosen
// anew (a changed cell always gets a new variant), and each neighbour's
// tiles follow. With changed, the painted cells and their neighbours on the
// map are appended in row order. False for a ground without its table.
bool ChangeGround(CKelmoraMap& map, const IKelmoraObjectMap* objects, const LGroundCategory& ground,
                  const MapPositionSet& cells, std::vector<MapPosition>* changed);
}
