#pragma once

#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <optional>

namespace zvtest
{
// A screen point inside the map cell as the iso engine shows it now, or
// none when the cell is not in the view.
std::optional<POINT> ScreenPointOfCell(const MapPosition& cell);
}
