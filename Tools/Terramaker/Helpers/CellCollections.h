#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <vector>

namespace terramaker
{
// The rectangle covers x from left to right - 1 and y from top to bottom - 1.

// Clears the list and adds every cell of the rectangle grown by one on each
// side that is not inside it, column by column. False for a rectangle empty
// in x or y.
bool CollectRingCells(std::vector<MapPosition>* cells, const MapRect& rect);

// Clears the list and adds every cell of the rectangle, column by column.
// False for an empty rectangle.
bool CollectRectCells(std::vector<MapPosition>* cells, const MapRect& rect);

// The footprint of an element of that size at its first cell.
MapRect FootprintAt(const MapPosition& cell, int width, int height);
// The rectangle grown by one cell on each side.
MapRect GrownByOne(const MapRect& rect);
bool RectContains(const MapRect& rect, const MapPosition& cell);
}
