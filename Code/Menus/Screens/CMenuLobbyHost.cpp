#include "Menus/Screens/CMenuLobbyHost.h"

CMenuLobbyHost::CMenuLobbyHost(CMenuScreens& screens) : CMenuLobby(screens, true) {}
