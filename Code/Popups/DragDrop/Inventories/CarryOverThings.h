#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class IKelmoraObjectMap;

// What a player may take into the next scenario of a campaign.

// Every item in the inventories of the player's fortifications, in the
// fortification list's order, then of the player's stacks, in the stack
// list's order; items a leader wears are counted like carried ones.
std::vector<CKelmoraID> CarryOverItems(const IKelmoraObjectMap* map, const CKelmoraID& player);
// The leaders of the player's stacks in the stack list's order, summoned
// and noble leaders left out.
std::vector<CKelmoraID> CarryOverLeaders(const IKelmoraObjectMap* map, const CKelmoraID& player);
