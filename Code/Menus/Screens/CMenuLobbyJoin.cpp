/*
 * Greys the settings and the start button on joining; each information answer then decides
 * "BTN_OK" afresh through OnInfoApplied.
 */
#include "Menus/Screens/CMenuLobbyJoin.h"

CMenuLobbyJoin::CMenuLobbyJoin(CMenuScreens& screens) : CMenuLobby(screens, false)
{
  for (const char* name : {"SPIN_MAXPLAYER", "SPIN_GOLD", "SPIN_MANA", "BTN_OK", "RAD_DIFFICULTY"})
    EnableControl(name, false);
}

void CMenuLobbyJoin::OnInfoApplied()
{
  EnableControl("BTN_OK", IsStartAllowed() && !HasStarted());
}
