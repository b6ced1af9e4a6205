#pragma once

#include "Client/Refresh/CRefreshInfo.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <memory>

namespace zvtest
{
// A scenario with an object of every kind the scenario library has: the
// root, its information, a map with its blocks and plan, a player, a unit
// and test objects.
std::unique_ptr<CKelmoraScenarioMap> MakeEveryKindScenario(int scenarioIndex);

// A refresh of the source's objects, as a client receives it: written and
// read back, so it shares nothing with the source. Null when it cannot be
// written.
std::unique_ptr<CRefreshInfo> ReceivedRefresh(const CKelmoraScenarioMap& source);
// The same for a refresh of some of the source's objects.
std::unique_ptr<CRefreshInfo> ReceivedRefresh(const CKelmoraScenarioMap& source,
                                              std::initializer_list<CKelmoraID> ids);
std::unique_ptr<CRefreshInfo> ReceivedRefresh(CRefreshInfo& sent);
}
