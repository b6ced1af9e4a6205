#pragma once

#include <string>
#include <vector>

class CKelmoraID;
class CKelmoraScenarioMap;

// Whether every player finds a crystal of its race's own mana on the map:
// a race earns and spends one mana besides gold, and a map whose crystals
// all yield another kind gives that race nothing to take. One finding per
// player without one. Needs the game data loaded.
std::vector<std::string> FindPlayersWithoutMana(const CKelmoraScenarioMap& map);

// The amount index (1..4) of the mana the player's race earns, or -1 when
// the player or its race is unknown or earns no mana.
int PlayerManaKind(const CKelmoraScenarioMap& map, const CKelmoraID& playerId);
