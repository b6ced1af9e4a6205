#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <memory>

namespace zvtest
{
// The change visitors' scenario (VisitorFixture.h) with the game data
// loaded and a fog of the map's side for each listed player (1..3), every
// cell uncovered.
std::unique_ptr<CKelmoraScenarioMap> MakeRulesScenario();

// The cells of the square grown from a 1 x 1 footprint at the cell by the
// radius, without its corners.
MapPositionSet ScoutSquare(const MapPosition& cell, int radius);
}
