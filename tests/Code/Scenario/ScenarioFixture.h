#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <memory>

class CKelmoraScenario;
class CScenarioInfo;

namespace zvtest
{
// Loads the process's global data (English) from the built tables once;
// true when it is loaded.
bool LoadProcessGlobalData();

// A scenario of that index as the tests save it: the root with all 21
// container identifiers, the information (two races, named texts, turn 7,
// campaign C000CC0001) and three test objects S<index>UN0001..0003.
std::unique_ptr<CKelmoraScenarioMap> MakeSavedScenario(int scenarioIndex);

CKelmoraScenario* RootOf(const CKelmoraScenarioMap& map);
}
