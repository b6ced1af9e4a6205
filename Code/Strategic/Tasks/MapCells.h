#pragma once

#include "Base/CKelmoraID.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <optional>

class IKelmoraObjectMap;

// The map cell under a screen point of the strategic map view; none off
// the map or without the engine.
std::optional<MapPosition> CellUnderPoint(const POINT& point);
// The stack the plan places on the cell when it stands outside a
// fortification; on a fortification's far corner, the stack garrisoned in
// or visiting it. None otherwise.
std::optional<CKelmoraID> GetStackAtCell(const IKelmoraObjectMap* objectMap, const MapPosition& cell);
// The fortification covering the cell, or none.
std::optional<CKelmoraID> GetFortificationAtCell(const IKelmoraObjectMap* objectMap, const MapPosition& cell);
