#pragma once

#include "Base/CKelmoraID.h"
#include "Base/ky_vector.h"

#include <cstdint>

// What one battle action did to one unit.
struct BattleResultEntry
{
  CKelmoraID unitId;
  uint8_t missed = 0;
  uint8_t immune = 0;
  // Hit points lost or gained; 0 for status effects.
  int32_t amount = 0;
};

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
