#pragma once

#include "Base/CCurrency.h"

class CKelmoraID;
class IKelmoraObjectMap;

// What a player earns each turn and what growing a city costs it.

// Every crystal on plain or forest of the player's race land pays its
// resource; a player with a capital adds the capital's income and then has
// every amount raised or lowered by the game difficulty's income
// percentage. Without a capital the crystals pay as they are. An empty bank
// for an identifier that is no player.
CCurrency ComputePlayerIncome(const IKelmoraObjectMap* map, const CKelmoraID& playerId);

// The growth cost of the village's current size in the city table of the
// player's race, halved (rounded down per amount) for a diplomat lord; an
// empty bank for anything that is no village or a size outside 1..5.
CCurrency GetCityGrowthCost(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                            const CKelmoraID& villageId);
