#pragma once

#include "Scenario/Map/MapGeometry.h"

// The facing code (0..7) of a step from one cell toward another: 0 is +y,
// 2 is -x, 4 is -y, 6 is +x and the odd codes the diagonals between them.
// A cell toward itself answers 4.
int DirectionBetween(const MapPosition& from, const MapPosition& to);

// The rectangle of a footprint at a position; right and bottom exclusive.
MapRect MakeRect(const MapPosition& position, const MapSize& size);
