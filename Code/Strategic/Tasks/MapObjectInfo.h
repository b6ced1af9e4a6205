#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <optional>

class IKelmoraObjectMap;

// What a right click on a map cell tells about: of the objects covering the
// cell (fortifications, stacks, units, items, bags, sites, ruins, tombs,
// rods, crystals) the last stack, else the first of them. On a cell the
// player's fog hides, only a fortification of which the player sees another
// cell (the map draws it); nothing for an invisible stack of another player.
std::optional<CKelmoraID> PickInfoObject(const IKelmoraObjectMap* map, const CKelmoraID* player,
                                         const MapPosition& cell);
