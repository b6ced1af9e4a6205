#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <map>
#include <string>

class CKelmoraID;
class IKelmoraObjectMap;
class LRaceCategory;
class LTerrainCategory;

// Where objects stand and what their ground says.

// A city's or ruin's own cell; a stack's cell, or that of the city it
// stands in. {0, 0} for any other identifier.
MapPosition GetObjectMapPosition(const IKelmoraObjectMap* map, const CKelmoraID& objectId);
// The race whose land the terrain is; null for the neutral terrain.
const LRaceCategory* GetRaceOfTerrain(const LTerrainCategory& terrain);
// The units of a stack's, city's or ruin's group with hit points left; 0
// for any other identifier.
int CountLivingUnits(const IKelmoraObjectMap* map, const CKelmoraID& groupOwnerId);
// Whether the stack's leader may move on plain, forest and water alike.
bool LeaderCrossesAllGrounds(const IKelmoraObjectMap* map, const CKelmoraID& stackId);

// The background of a battle about the object: 0 a city stands on the
// object's cell, 2 a ruin, 4 water when both leaders cross every ground, 6
// any other water, then by the land: 8 human, 10 heretic, 12 undead, 14
// dwarf and 16 the neutral land (or a cell that cannot be read).
int GetBattlefieldKind(const IKelmoraObjectMap* map, const CKelmoraID& objectId, bool bothCrossAllGrounds);
// Fills *result with each listed player's count of map cells of its race's
// land, and *total (when given) with the map's count of cells. False,
// *result empty, when the map or one of its blocks is missing.
bool CollectPlayerTerrains(const IKelmoraObjectMap* map, std::map<CKelmoraID, int>* result,
                           int* total = nullptr);
// The picture of a new bag on the cell: the water bag on water, else one of
// the bag pictures drawn from the shared random generator; empty when there
// is none or the cell cannot be read.
std::string ChooseBagImage(const IKelmoraObjectMap* map, const MapPosition& position);
