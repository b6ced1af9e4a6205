#pragma once

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/MapGeometry.h"

class CFortification;
class CKelVillage;
class CKelmoraMap;

namespace terramaker
{
// A new neutral village at its cell: the default texts, an empty garrison
// and inventory, liberation text "Good liberation" without picture, size 1.
bool InitNewVillage(const IKelmoraObjectMap* map, CKelVillage& village, const MapPosition& cell);

// Whether a city can be torn down: the stack standing in it is one of the
// map, and every unit of its garrison and item of its inventory is listed.
bool CanDestroyFortification(const IKelmoraObjectMap* map, const CFortification& city);
// Tears a city down before it leaves the map: the stack standing in it is
// erased, then every unit of the garrison and item of the inventory.
bool DestroyFortification(IKelmoraObjectMap* map, CFortification& city);

// Paints the city's footprint with the land of its owner's race (neutral
// land for a city nobody owns).
bool PaintFortificationLand(CKelmoraMap& terrain, const IKelmoraObjectMap* map, const CFortification& city);
}
