#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"

class IKelmoraObjectMap;

// The gold the scenes give players and read back from the map.
namespace zvtest
{
// Gold alone, as a bank or a price.
CCurrency SceneGold(int amount);
// The player's gold in the map; -1 for an unknown player.
int ScenePlayerGold(IKelmoraObjectMap* map, const CKelmoraID& player);
}
