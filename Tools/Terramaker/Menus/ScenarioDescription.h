#pragma once

#include <string>

struct CScenarioCatalogEntry;

namespace terramaker
{
// What the load and delete menus say of a scenario: its description, map
// size, creator (or that there is none) and whether it is a campaign's
// source, one line each, from the interface texts.
std::string BuildScenarioDescription(const CScenarioCatalogEntry& entry);
}
