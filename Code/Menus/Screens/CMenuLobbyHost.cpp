#include "Menus/Screens/CMenuLobbyHost.h"

CMenuLobbyHost::CMenuLobbyHost(CMenuScreens& screens) : CMenuLobby(screens, true) {}

// A loaded game keeps the banks it was saved with: its start cash would
// change nothing, so its spinners stand greyed.
void CMenuLobbyHost::OnInfoApplied()
{
  for (const char* name : {"SPIN_GOLD", "SPIN_MANA"})
    EnableControl(name, IsNewGame() && !HasStarted());
}
