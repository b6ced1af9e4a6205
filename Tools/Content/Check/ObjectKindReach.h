#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// Whether a skirmish map gives every lord the same walk to each kind of
// object it can take or visit: a crystal of its own race's mana, a crystal
// of each other resource, a neutral stack by its leader's type, a site by
// its trade, a landmark by its type, a ruin, a neutral city by its size.
// For each kind, the walk from each capital to the nearest object of it, by
// the game's own path search, may differ by at most the tolerance in
// percent of the longest; an object placed once is a kind of its own. One
// finding per kind outside it.
constexpr int kObjectKindReachTolerancePercent = 15;
std::vector<std::string> FindUnfairObjectKinds(const CKelmoraScenarioMap& map,
                                               int tolerancePercent = kObjectKindReachTolerancePercent);
