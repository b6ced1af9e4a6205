#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class IKelmoraObjectMap;

// Whether a stack's leader may plant a rod of its owner on a cell now. Each
// check answers a CastCheckCode (the kRod* meanings).

// 1 for no stack with an owner; then CheckRodLeader (inside a city
// refused), CheckRodSpot, CheckRodTerrain and CheckCanAffordRod; with
// checkAdjacent, once all passed, CheckRodAdjacent.
int CheckLeaderDropRod(const CKelmoraID& stackId, const MapPosition& cell, IKelmoraObjectMap* map,
                       bool checkAdjacent);
// A live leader with the rod ability and movement left, and with
// checkInside a stack outside the cities.
int CheckRodLeader(const CKelmoraID& stackId, const IKelmoraObjectMap* map, bool checkInside);
// The player's bank pays the rod's price.
int CheckCanAffordRod(const CKelmoraID& playerId, const IKelmoraObjectMap* map);
// The cell lies on the map, no rod stands within two cells of it (its own
// included) and a rod of the stack's owner could be made there.
int CheckRodSpot(const CKelmoraID& stackId, const MapPosition& cell, IKelmoraObjectMap* map);
// The cell is the stack's or one of its eight neighbours.
int CheckRodAdjacent(const CKelmoraID& stackId, const MapPosition& cell, const IKelmoraObjectMap* map);
// The cell is not the land of another player allied with the planter.
int CheckRodTerrain(const CKelmoraID& playerId, const MapPosition& cell, const IKelmoraObjectMap* map);
