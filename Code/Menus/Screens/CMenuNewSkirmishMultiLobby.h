#pragma once

#include "Menus/Screens/CMenuNewSkirmishMulti.h"

// The scenario choice of a host launched by a network lobby: the session's
// name and the player's name come from the lobby and the session is the one
// the lobby's connection creates; the game's name and password cannot be
// typed.
class CMenuNewSkirmishMultiLobby : public CMenuNewSkirmishMulti
{
public:
  explicit CMenuNewSkirmishMultiLobby(CMenuScreens& screens);

protected:
  bool CreateGame() override;
};
