/*
 * Builds slots that start out free and writes names into their fixed buffer.
 */
#include "Server/Logic/PlayerSlot.h"

#include "Base/Strings/TextHelpers.h"

PlayerSlot::PlayerSlot(const CKelmoraID& player, const LRaceCategory& slotRace)
    : playerId(player), race(slotRace)
{
}

void PlayerSlot::SetName(const char* text)
{
  SafeStrCopy(name, text != nullptr ? text : "", sizeof name);
}
