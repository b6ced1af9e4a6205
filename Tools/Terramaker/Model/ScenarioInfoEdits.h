#pragma once

#include "Data/Enums/Enumerations.h"

class CScenarioInfo;

namespace terramaker
{
// The editor's changes of the scenario information. Texts are set in the
// current language; each answers false, the information unchanged, when it
// refuses.

// A new scenario of an allowed map size: the default texts, no briefing
// animation, no city; every other field keeps its construction default.
bool InitNewScenarioInfo(CScenarioInfo& info, int mapSize);

// Null or holding '#': refused. Kept to its first 64 characters.
bool SetScenarioName(CScenarioInfo& info, const char* name);
// Null: refused. Kept to its first 254 characters.
bool SetScenarioDescription(CScenarioInfo& info, const char* description);
// Kept to its first 20 characters; a null creator is the empty one.
bool SetScenarioCreator(CScenarioInfo& info, const char* creator);
bool SetScenarioSourceM(CScenarioInfo& info, bool flag);
// Refused for a constant without its table.
bool SetScenarioDifficulty(CScenarioInfo& info, const LDifficultyLevel& level);
// Spell limit 1..5, unit limit 2..4, leader limit 1..10.
bool SetMaxSpell(CScenarioInfo& info, int n);
bool SetMaxUnit(CScenarioInfo& info, int n);
bool SetMaxLeader(CScenarioInfo& info, int n);
bool IncrementCityCount(CScenarioInfo& info);
// Refused at 0.
bool DecrementCityCount(CScenarioInfo& info);

inline constexpr int kMaxScenarioNameLength = 64;
inline constexpr int kMaxScenarioDescriptionLength = 254;
inline constexpr int kMaxCreatorLength = 20;
}
