#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class CKelmoraMapFog;
class IKelmoraObjectMap;

// A player's fog: revealing what its stacks and cities see, covering areas
// again. A fog bit of 1 hides its cell. Cells outside the map are skipped.

CKelmoraMapFog* GetPlayerFogMap(const IKelmoraObjectMap* map, const CKelmoraID& playerId);

// Sets each cell of the set to the value. With a change set, only the cells
// whose bit differed are written and entered into it.
void ApplyFogToTiles(bool value, CKelmoraMapFog* fog, const MapPositionSet& tiles, MapPositionSet* changed);

// Reveal what the stack sees from the position ({-1, -1}: its own cell).
void UnfogStackTiles(const IKelmoraObjectMap* map, CKelmoraMapFog* fog, const CKelmoraID& stackId,
                     const MapPosition& position, MapPositionSet* changed);
void UnfogFortificationTiles(const IKelmoraObjectMap* map, CKelmoraMapFog* fog,
                             const CKelmoraID& fortificationId);

// Reveal in the owner's fog; nothing for an ownerless object.
bool UnfogAroundStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId, int x, int y,
                      MapPositionSet* changed);
bool UnfogAroundFortification(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId);

// Reveal around every listed city, respectively stack, of the player.
void UnfogAroundPlayerFortifications(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                                     CKelmoraMapFog* fog);
void UnfogAroundPlayerStacks(const IKelmoraObjectMap* map, const CKelmoraID& playerId, CKelmoraMapFog* fog);

// Covers the player's whole map, then reveals around its cities and then its
// stacks. False when the player has no fog.
bool RefogPlayer(const IKelmoraObjectMap* map, const CKelmoraID& playerId);

// Sets every cell of the rectangle grown by the radius, corners included.
void SetFogTiles(bool value, CKelmoraMapFog* fog, const MapRect& rect, int radius);
// SetFogTiles in the player's fog; covering then reveals again what the
// player's own cities and stacks see. False when the player has no fog.
bool SetFogRectangle(const IKelmoraObjectMap* map, const CKelmoraID& playerId, bool value,
                     const MapRect& rect, int radius);
