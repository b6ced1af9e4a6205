#pragma once

#include "Base/CKelmoraID.h"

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
