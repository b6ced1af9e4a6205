#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

class CKelRoad;
class CKelRoadList;

namespace terramaker
{
// Road pieces lie on cells 0..127 of either axis, whatever the map's size.
bool IsValidRoadPosition(const MapPosition& cell);

// The identifier of the road piece the list holds at a valid cell; null
// otherwise.
const CKelmoraID* FindRoadAt(const IKelmoraObjectMap* map, const MapPosition& cell,
                             const CKelRoadList& roads);

// The shape index of the road piece at the cell: 0 without one there, else
// the index of its neighbour mask (bit 3 a piece above, 2 to the left, 1 to
// the right, 0 below).
int ComputeRoadIndex(const IKelmoraObjectMap* map, const MapPosition& cell, const CKelRoadList& roads);

// Puts a new road piece on its cell with shape 0: false without a map, for a
// cell off the map or not valid, or one its identifier does not name.
bool PlaceRoad(const IKelmoraObjectMap* map, CKelRoad& road, const MapPosition& cell);

// Lists a road piece of the map whose cell is valid and named by its
// identifier, when the list holds none at that cell.
bool AddRoad(const IKelmoraObjectMap* map, CKelRoadList& roads, const CKelmoraID& id);

// Gives every listed road piece of the 3 x 3 square around the cell, row by
// row, the shape of its neighbours.
void RefreshRoadShapes(const IKelmoraObjectMap* map, const MapPosition& cell, const CKelRoadList& roads);
}
