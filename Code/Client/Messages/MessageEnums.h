#pragma once

#include "Base/Containers/ky_vector.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetMsgFields.h"

#include <cstdint>

// Enumeration values travel as their 32-bit identifiers. These turn an
// identifier back into the constant of the loaded game data: the empty
// constant (no table, identifier -1) when the data is not loaded or its table
// lacks the identifier.
LRaceCategory FindRaceCategory(int32_t id);
LLordCategory FindLordCategory(int32_t id);
LDifficultyLevel FindDifficultyLevel(int32_t id);
LNobleActionCat FindNobleActionCat(int32_t id);
LTerrainCategory FindTerrainCategory(int32_t id);

// Race lists as identifiers for the wire and back as constants.
NetIntList RaceIdList(const ky_vector<LRaceCategory>& races);
ky_vector<LRaceCategory> RaceList(const NetIntList& ids);
