#pragma once

#include "Base/Containers/ky_vector.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Rules/ChangedIds.h"

#include <vector>

class CKelServerLogic;
class CKelmoraID;
class IKelmoraObjectMap;
class LTerrainCategory;

// What the rules share to tell the clients of their changes.

// The map points of the cells, in their order.
ky_vector<POINT> ToPoints(const std::vector<MapPosition>& cells);
POINT ToPoint(const MapPosition& cell);
// The identifier of one of the scenario's containers (CKelmoraScenario's
// container numbers); the invalid identifier without one.
CKelmoraID ContainerId(const IKelmoraObjectMap* map, int container);
// Adds the container's identifier to the set when the scenario has it.
void AddContainer(const IKelmoraObjectMap* map, int container, ChangedIds* ids);
// The player's fog map's identifier into the set.
void AddPlayerFog(const IKelmoraObjectMap* map, const CKelmoraID& player, ChangedIds* ids);
// An update command naming every changed object (held until played), sent
// to all, then the refresh of those objects.
void SendUpdate(CKelServerLogic* logic, const ChangedIds& changed);
// The terrain of the cells turns to the terrain: the command names the
// touched objects (held) and is sent to all; the caller refreshes them.
// player: whose land spread at its turn's start, or null.
void SendTerrainChange(CKelServerLogic* logic, const std::vector<MapPosition>& cells,
                       const LTerrainCategory& terrain, const MapPosition& centre, const CKelmoraID* player,
                       const ChangedIds& touched);
