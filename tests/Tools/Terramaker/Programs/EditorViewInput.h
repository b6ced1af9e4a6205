#pragma once

#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

namespace terramaker
{
class CIsoView;
}

// Where the player's hand goes on the editor's editing screen.
namespace zveditor
{
// The screen point over a cell for an object footprint of that width (the
// view is centred on the cell first when asked); (0, 0) without a map.
POINT CellPoint(terramaker::CIsoView* view, const MapPosition& cell, int width = 1, bool centre = true);
// A click in the named control of the view's panel; a radio entry is named
// by its toggle ("TOG_OBJECTS_3" is entry 2 of "RAD_OBJECTS"). False when
// the panel has no such control.
bool ClickPanel(terramaker::CIsoView* view, const char* control);
}
