#pragma once

#include "Base/Containers/ky_vector.h"
#include "Data/Enums/Enumerations.h"

#include <string>

class CPhase;

// The races the local player may write to: the scenario's races but the
// player's own, in the scenario's order. Empty without a local player or
// scenario.
ky_vector<LRaceCategory> OtherRaces(const CPhase& phase);

// Sends the local player's chat line to the players of the races, signed
// with the player's race, network id and name. False when nothing left: an
// empty line, no local player or race, no client.
bool SendChatLine(const CPhase& phase, const std::string& text, const ky_vector<LRaceCategory>& to);
// The same, to every other race of the scenario.
bool SendChatLine(const CPhase& phase, const std::string& text);
