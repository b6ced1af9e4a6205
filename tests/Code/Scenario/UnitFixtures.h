#pragma once

#include "Base/CKelmoraID.h"

#include <functional>
#include <memory>
#include <vector>

class CKelUnit;
class CKelmoraScenarioMap;
class IUsUnit;

namespace zvtest
{
// The unit type of the loaded game data, or null.
IUsUnit* UnitType(const CKelmoraID& typeId);
// The first unit type, in table order, that satisfies the test (a failure
// when none does).
CKelmoraID FindUnitType(const std::function<bool(IUsUnit*)>& test);
// Racial soldiers: the first one that starts an upgrade line with at least
// two next steps; a small and a big one.
CKelmoraID LineStartSoldier();
CKelmoraID SmallSoldier();
CKelmoraID BigSoldier();
// A unit type that leads stacks (a hired leader).
CKelmoraID LeaderType();
// A leader type at the top of its line: no leader grows from it.
CKelmoraID TopLeaderType();
// The first `count` modifiers of the game data that apply to the type.
std::vector<CKelmoraID> ApplicableModifiers(const CKelmoraID& typeId, std::size_t count);
// A modifier that applies to LeaderType but not to SmallSoldier.
CKelmoraID LeaderOnlyModifier();

CKelmoraID UnitId(int scenarioIndex, int number);
// A unit created with that type at turn 0 (a failure when it cannot be).
std::unique_ptr<CKelUnit> MakeUnit(int scenarioIndex, int number, const CKelmoraID& typeId);
// The same unit put into the map; the map's pointer.
CKelUnit* AddUnit(CKelmoraScenarioMap& map, int number, const CKelmoraID& typeId);
}
