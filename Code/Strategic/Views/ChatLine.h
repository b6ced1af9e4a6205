#pragma once

#include <string>

class CPhaseGame;

// Sends the local player's chat line to every race of the scenario but the
// player's own, signed with the player's race, network id and name. False
// when nothing left: an empty line, no local player or race, no client.
bool SendChatLine(CPhaseGame& phase, const std::string& text);
