#pragma once

class CKelmoraScenarioMap;

namespace terramaker
{
// The checks a scenario passes before it is edited.

// Every cell of the map lists, in the plan, only map elements of the
// scenario whose rectangle covers that cell.
bool CheckPlan(const CKelmoraScenarioMap& map);
// Every road, stack, unit, item, bag, rod and crystal of the scenario is in
// its list.
bool CheckLists(const CKelmoraScenarioMap& map);
// Every listed bag and stack is one, and the plan holds it at its cell.
bool CheckObjectPositions(const CKelmoraScenarioMap& map);
}
