#pragma once

#include <string>

class CKelmoraID;

// The name proposed for a new leader of that unit type: from the leader
// names of the unit type's race, the first of the leader's sex from a
// random start; empty without a race or without such a name.
std::string ProposeLeaderName(const CKelmoraID& unitType);
// The name typed, as it is sent; empty when it holds nothing but blanks.
std::string CheckedLeaderName(const char* typed);
