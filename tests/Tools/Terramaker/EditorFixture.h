#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <memory>

namespace zvtest
{
// Scenarios made the way the editor makes them: the empty scenario and then
// only the editor's visitors (and the game visitors it uses).

inline constexpr int kEditorScenario = 7;

// A new empty scenario of that side, index kEditorScenario.
std::unique_ptr<CKelmoraScenarioMap> MakeEmptyEditorScenario(int side = 48);

// The editor scenario, a 48-cell map:
// - the human player with its capital at (1, 1) and the undead player with
//   its capital at (1, 7);
// - villages 3 at (12, 2) and 4 at (12, 14), the first the objective to
//   occupy; a ruin at (20, 2); a merchant at (26, 2), a mage tower at
//   (32, 2), a mercenary camp at (38, 2) and a trainer at (44, 2);
// - a crystal of gold at (20, 14); a landmark of the first landmark type at
//   (30, 14); roads from (10, 22) to (14, 22); a bag at (20, 22) with
//   picture "BAG1"; a neutral stack at (30, 26) led by the human race's
//   first leader;
// - a hint for turn 1; the human player knows VisitorSpell(boost).
std::unique_ptr<CKelmoraScenarioMap> MakeEditorScenario();

// Objects of the editor scenario by kind and number (players 1 and 2,
// fortifications 1..4 with the capitals first, sites 1..4 in the order
// above, ruin 1, crystal 1, landmark 1, hint 1, bag 1).
CKelmoraID EditorObject(const char* typeCode, int number);
// The road piece of a cell.
CKelmoraID EditorRoad(MapPosition cell);
// The neutral stack of the editor scenario.
CKelmoraID EditorNeutralStack(const CKelmoraScenarioMap& map);
// The first landmark type of the game data, and the warrior lord of a race.
CKelmoraID FirstLandmarkType();
CKelmoraID WarriorLordOf(const LRaceCategory& race);
}
