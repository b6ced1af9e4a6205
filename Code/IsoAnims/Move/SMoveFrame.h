#pragma once

#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

// One position of a moving stack's picture: the cell it is leaving, the
// pixel offset from that cell's point, whether it is the first frame of the
// step, and the cell it is entering.
struct SMoveFrame
{
  MapPosition cell;
  POINT offset{};
  bool firstOfStep = false;
  MapPosition next;
};
