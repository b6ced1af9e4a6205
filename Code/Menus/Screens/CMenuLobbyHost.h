#pragma once

#include "Menus/Screens/CMenuLobby.h"

// The lobby of the machine that runs the server: it sets the room, the
// starting gold and mana (a new game's only) and the difficulty.
class CMenuLobbyHost : public CMenuLobby
{
public:
  explicit CMenuLobbyHost(CMenuScreens& screens);

protected:
  void OnInfoApplied() override;
};
