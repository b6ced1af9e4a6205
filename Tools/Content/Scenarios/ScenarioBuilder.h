#pragma once

#include "Content/Scenarios/ScenarioDescription.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <memory>
#include <string>

// Builds the scenario of a description through the object model: the root
// and its information, the map painted from the terrain rows, every
// described object read through its own stream, then what the objects
// imply (the lists of every kind not described, the plan and each
// player's fog). The tile variants come from the process's C-style random
// generator seeded with the scenario index, so a description always builds
// the same scenario. Needs the game data loaded. Null, with "line N: reason"
// or a reason in *error, when any part is refused.
std::unique_ptr<CKelmoraScenarioMap> BuildScenario(const ScenarioDescription& description,
                                                   std::string* error);
// Reads, parses and builds the description file of that path; null with
// "cannot be read" or the reason of the parse or build in *error.
std::unique_ptr<CKelmoraScenarioMap> BuildScenarioFromFile(const std::string& path, std::string* error);

// Writes the scenario into the scenario database of that folder (replacing
// a stored one of the same identifier) and exports it as a ".sg" file.
bool WriteScenarioToDatabase(CKelmoraScenarioMap& map, const std::string& folder, std::string* error);
bool ExportScenario(CKelmoraScenarioMap& map, const std::string& path, std::string* error);
