#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class IKelmoraObjectMap;

// Where the map animations happen for a map element: its cell (the
// position), or its far corner (position + size - 1); (-1, -1) for an
// identifier that names no map element.
MapPosition ElementCell(const IKelmoraObjectMap* objectMap, const CKelmoraID& id);
MapPosition ElementFarCorner(const IKelmoraObjectMap* objectMap, const CKelmoraID& id);
// A stack's cell, or the far corner of the city it stands in.
MapPosition StackPlace(const IKelmoraObjectMap* objectMap, const CKelmoraID& stackId);
