#pragma once

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

class CKelRuin;

namespace terramaker
{
// A new ruin at its cell: title "Ruin Title", description "Ruin
// Description", the two pictures (at most 8 characters each), an empty
// guard, no cash, item, looter or visitor, not an objective.
bool InitNewRuin(CKelRuin& ruin, const char* normalImage, const char* lootedImage, const MapPosition& cell);

// Whether a ruin can be torn down: it is set up and every guard is listed.
bool CanDestroyRuin(const IKelmoraObjectMap* map, const CKelRuin& ruin);
// Tears a ruin down before it leaves the map: its guards go.
bool DestroyRuin(IKelmoraObjectMap* map, CKelRuin& ruin);
}
