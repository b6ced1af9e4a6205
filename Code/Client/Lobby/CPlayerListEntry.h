#pragma once

#include "Base/Strings/easy_string.h"
#include "Client/Messages/MessageEnums.h"

#include <cstdint>

// One player slot as the player list shows it: the slot's race, the client
// that holds it and its name, whether no client holds it and whether its game
// has started.
struct CPlayerListEntry
{
  int32_t race = -1;
  uint32_t client = 0;
  easy_string name;
  uint8_t free = 0;
  uint8_t started = 0;

  // The race as a constant of the game data; the empty constant for an
  // identifier it lacks.
  LRaceCategory GetRace() const { return FindRaceCategory(race); }
};
