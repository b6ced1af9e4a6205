#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// Whether every objective of a scenario (a stack, ruin or city marked as
// one, and the mission's target) can be walked to from every player's
// capital, by the game's own path search and the map's path costs for a
// new stack. One finding per objective and capital that no path joins.
std::vector<std::string> FindUnreachableObjectives(const CKelmoraScenarioMap& map);
