#pragma once

#include "Base/CKelmoraID.h"

class CKelmoraScenarioMap;

namespace imglibtest
{
// The 96-cell sample scenario "greatmarch", loaded once per process from
// its export in the installation tree (after the sample game data); null,
// with the reason on stderr, when it does not load.
CKelmoraScenarioMap* SampleScenario();
// The lord of the human race in it.
CKelmoraID HumanPlayer(const CKelmoraScenarioMap& scenario);
// The player has seen the left half of the map (x below side / 2) and
// nothing of the right.
bool ExploreLeftHalf(CKelmoraScenarioMap& scenario, const CKelmoraID& player);
}
