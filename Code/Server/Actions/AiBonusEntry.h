#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <vector>

// Experience a computer player's unit receives as its difficulty bonus: the
// stack or city that holds it, the unit and the points.
struct AiBonusEntry
{
  CKelmoraID group;
  CKelmoraID unit;
  int32_t experience = 0;
};

using AiBonusEntries = std::vector<AiBonusEntry>;
