#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

class IKelmoraObjectMap;

// Which cells a stack may be put on: those whose cost of entering, as the
// path search reckons it, is not 0.

// For a stack of the map, with its own leader.
bool CanStackEnter(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const MapPosition& position);
// For a new stack, which has no cell of its own yet: a cell of the map whose
// ground some leader crosses, with no stack and no element that blocks the
// way.
bool CanNewStackEnter(const IKelmoraObjectMap* map, const MapPosition& position);
