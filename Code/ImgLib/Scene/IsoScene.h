#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class CKelmoraMap;
class IKelmoraObjectMap;

// The scene of the strategic map on the isometric engine: the terrain tile
// of every cell with its forest or mountain overlay, and the fog of the
// local player, kept in step with the minimap.

// Clears the minimap and the engine, then shows the scenario's terrain, the
// player's fog (no fog without a player) and every map object.
void BuildIsoScene(const IKelmoraObjectMap* objectMap, const CKelmoraID* player);
// Every cell's terrain, row by row.
void ShowIsoMap(const CKelmoraMap& map, const IKelmoraObjectMap* objectMap);
// One cell's terrain; false off the map.
bool ShowIsoTile(const MapPosition& cell, const CKelmoraMap& map, const IKelmoraObjectMap* objectMap);
// The map view redraws, then every visible view of the minimap.
void RedrawMapDisplays();

// Whether map objects get a shadow under each cell of their footprint.
bool IsShadowEnabled();
void SetShadowEnabled(bool enabled);
