#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CCurrency;
class IKelmoraObjectMap;

// What a player may research and what it costs.

// The spells of the player's lord's research list, in its order, that the
// player does not know and whose level is within the scenario's MAX_SPELL.
// False when the scenario information, the player, its known spells or its
// lord is missing, or the list names an unknown spell.
bool GetResearchableSpells(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                           const CKelmoraID& playerId);
// The research cost of the spell for the player's lord, halved (each amount
// rounded down) for a mage lord; zero and false when the player, its lord
// or the lord's entry for the spell is missing.
bool GetSpellResearchCost(CCurrency* cost, const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                          const CKelmoraID& spellId);
