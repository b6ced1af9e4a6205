#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <cstdint>

class CKelmoraMap;
class IKelmoraObjectMap;

// The tile of a cell follows from its eight neighbours (kNeighbourOffsets):
// a flag per neighbour that counts as alike, packed into a mask with the
// first neighbour in the highest bit, and looked up in a fixed table of the
// 256 masks that yields a tile number 0..81 (0: all alike, the interior tile;
// 1: none alike).

// Packs eight flags (each 0 or 1) into one byte, the first in bit 7.
uint8_t PackNeighbourMask(const uint8_t flags[kNeighbourCount]);
// The tile number of a mask.
int LookupNeighbourTile(uint8_t mask);

// The terrain layer's tile of a cell: 0 outside the map or when the cell
// cannot be read.
int ComputeTerrainTile(const MapPosition& position, const CKelmoraMap& map,
                       const IKelmoraObjectMap* objectMap);
// The second layer's tile: 0 outside the map and for plain, water and forest
// cells; the mountains' outline otherwise.
int ComputeOverlayTile(const MapPosition& position, const CKelmoraMap& map,
                       const IKelmoraObjectMap* objectMap);
