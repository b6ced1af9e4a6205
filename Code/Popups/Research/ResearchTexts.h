#pragma once

#include "Base/Strings/ky_string.h"

class CCurrency;

// The price texts of the research book (its spell details are the spell
// books' own, DescribeSpellText).
// The mana amounts above 0 in the order white, yellow, red, orange, each
// with its own words, each after a space.
ky_string ManaPartsText(const CCurrency& amounts);
// "Research cost:" and its price, written as every price is (gold first, then
// each mana, by commas), when there is one, then, on a line of
// its own, "Casting cost:" and its parts when the lord has one.
ky_string ResearchCostText(const CCurrency* researchPrice, const CCurrency* castingCost);
