#pragma once

#include "Base/Strings/ky_string.h"

class CCurrency;
class CKelmoraID;

// The detail texts of the research book. Each is empty for a spell the game
// data lacks.

// Level, source of damage, what the spell changes and, for a summons, how
// long the summoned unit lives.
ky_string DescribeResearchSpell(const CKelmoraID& spellId);
// The mana amounts above 0 in the order white, yellow, red, orange, each
// with its own words, each after a space.
ky_string ManaPartsText(const CCurrency& amounts);
// "Research cost:" and its parts when there is a price, then, on a line of
// its own, "Casting cost:" and its parts when the lord has one.
ky_string ResearchCostText(const CCurrency* researchPrice, const CCurrency* castingCost);
