#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"

#include <functional>
#include <memory>

class CKelStack;
class IUsStackLeader;
class IUsUnit;

namespace zvtest
{
// A scenario of the tests with a map and a plan of that side (every cell
// plain), two players (1 undead mage, 2 human warrior) and empty unit, stack,
// item, fortification and bag lists.
std::unique_ptr<CKelmoraScenarioMap> MakeStackScenario(int scenarioIndex, int side = 48);

// The first stack-leader type, in table order, that satisfies the test (a
// failure when none does).
CKelmoraID FindLeaderType(const std::function<bool(IUsUnit*, IUsStackLeader*)>& test);

CKelmoraID StackId(int scenarioIndex, int number);
// A new unit of the type with the number (above 3: the saved scenario has
// test objects UN0001..0003), in the map and the unit list.
CKelmoraID AddListedUnit(CKelmoraScenarioMap& map, int number, const CKelmoraID& typeId);
// A stack created around a new leader of the type (unit number 100 +
// number) at the cell, in the map and the stack list.
CKelStack* AddStack(CKelmoraScenarioMap& map, int number, const CKelmoraID& leaderType,
                    const CKelmoraID* owner, MapPosition cell);
// A new item of the type, in the map and the item list.
CKelmoraID AddItem(CKelmoraScenarioMap& map, const CKelmoraID& itemType);
}
