#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

namespace zvtest
{
// Objects of the map put on the rules' scenario (MakeRulesScenario), each
// listed, in the object map and in the plan.

// A rod of the player (its number) on the cell; its identifier.
CKelmoraID AddRodAt(CKelmoraScenarioMap& map, int owner, const MapPosition& cell);
// A crystal of the resource on the cell, with that number.
CKelmoraID AddCrystalAt(CKelmoraScenarioMap& map, int number, const LResourceType& resource,
                        const MapPosition& cell);
// A landmark of the game data's type (a mountain or not, the first of the
// table that is) whose first cell is the cell.
CKelmoraID AddLandmarkAt(CKelmoraScenarioMap& map, int number, bool mountain, const MapPosition& cell);
// A village (size 1, its footprint 4 x 4) of the player, 0 for none, whose
// first cell is the cell.
CKelmoraID AddVillageAt(CKelmoraScenarioMap& map, int number, int owner, const MapPosition& cell);
// The player's capital, city number 9, whose first cell is (34, 34).
CKelmoraID AddCapital(CKelmoraScenarioMap& map, int owner);

// The cell's terrain and ground.
void SetCell(CKelmoraScenarioMap& map, const MapPosition& cell, const LTerrainCategory& terrain,
             const LGroundCategory& ground);
LTerrainCategory TerrainAt(const CKelmoraScenarioMap& map, const MapPosition& cell);
}
