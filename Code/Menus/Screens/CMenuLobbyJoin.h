#pragma once

#include "Menus/Screens/CMenuLobby.h"

// The lobby of a machine that joined: the host's settings are shown but
// not changed, and the start waits until the host has started.
class CMenuLobbyJoin : public CMenuLobby
{
public:
  explicit CMenuLobbyJoin(CMenuScreens& screens);

protected:
  void OnInfoApplied() override;
};
