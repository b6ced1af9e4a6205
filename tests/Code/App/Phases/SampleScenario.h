#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <memory>
#include <vector>

namespace zvtest
{
// The sample skirmish as the content tools built it, with the game data
// loaded; null when either fails.
std::unique_ptr<CKelmoraScenarioMap> LoadSampleSkirmish();
// The player of the race in the scenario.
CKelmoraID PlayerOfRace(const CKelmoraScenarioMap& map, bool human);
// Hands that many ownerless stacks standing outside the cities to the
// player; their ids in the order of the stack list.
std::vector<CKelmoraID> HandOverStacks(CKelmoraScenarioMap& map, const CKelmoraID& player, int count);
}
