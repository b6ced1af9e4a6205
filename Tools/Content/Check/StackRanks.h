#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// Whether every group the map places (stacks, garrisons, ruin guards)
// stands as a player sets it: small melee fighters in the front line, the
// archers, casters and healers behind them. A melee fighter in the back
// line while a front place is free or held by one who strikes from afar is
// a fault, and so is such a unit in front while a back place is free or
// held by a melee fighter; a group with no melee fighter has nobody to
// stand behind. One finding a group. Needs the game data loaded.
std::vector<std::string> FindStackRankFaults(const CKelmoraScenarioMap& map);
