#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class CKelmoraMapFog;
class IKelmoraObjectMap;

// The fog of the strategic map: a fog tile on each cell the local player
// has not seen ("GFOG", the tile index by the cell's fogged neighbours, the
// variant; the interior tile 0 has five variants), an edge tile along the
// border of the map (indexes 82 to 89), and the same bit on the minimap.

// Every cell under the player's fog; without a player (or without its fog)
// every cell is cleared.
void ShowIsoFog(const IKelmoraObjectMap* objectMap, const CKelmoraID* player);
// One cell; nothing at all for a cell outside the given fog.
void ShowIsoFogTile(const MapPosition& cell, const CKelmoraMapFog* fog, const IKelmoraObjectMap* objectMap);
// The tile index of a cell: its neighbours that lie off the map or share its
// fog bit, as a neighbour mask, through the map's tile table.
int FogTileIndex(const MapPosition& cell, const CKelmoraMapFog& fog);
// The edge tile index of a cell (82..89), or 0 for a cell away from the edge.
int FogEdgeIndex(const MapPosition& cell, int side);
