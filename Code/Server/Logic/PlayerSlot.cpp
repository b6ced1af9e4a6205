#include "Server/PlayerSlot.h"

#include "Base/TextHelpers.h"

PlayerSlot::PlayerSlot(const CKelmoraID& player, const LRaceCategory& slotRace)
    : playerId(player), race(slotRace)
{
}

void PlayerSlot::SetName(const char* text)
{
  SafeStrCopy(name, text != nullptr ? text : "", sizeof name);
}
