#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Network2/BattleResultEntry.h"

#include <cstdint>

// The result of one battle action as it travels in a message: the acting
// unit, its side (1 attacker), the action code (7: none) and the affected
// units in the order of the targets.
struct BattleResultRecord
{
  CKelmoraID actingUnitId;
  uint8_t actingIsAttacker = 0;
  int32_t action = 7;
  ky_vector<BattleResultEntry> entries;
};
