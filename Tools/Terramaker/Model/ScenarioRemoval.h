#pragma once

#include "Base/CKelmoraID.h"

#include <string>

namespace terramaker
{
// Deletes every row of the scenario (NO_SCEN equal to its identifier's
// text, in any case) from every ".dbf" table of the scenario database's
// folder. Every table is opened first: when one cannot be opened nothing
// is deleted, the answer is false and LastRemoveScenarioError names it.
// A folder without tables answers true. Rows are deleted, not packed.
bool RemoveScenario(const char* folder, const CKelmoraID& scenarioId);

// The reason of the last removal's failure; empty after a success.
const std::string& LastRemoveScenarioError();
}
