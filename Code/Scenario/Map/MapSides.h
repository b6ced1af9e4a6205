#pragma once

#include <set>

// The sides a scenario map may have: 48, 72 or 96 cells. The map, the plan
// and the scenario information check their side against this set.
const std::set<int>& GetAllowedMapSides();
bool IsAllowedMapSide(int side);
