#pragma once

#include <string>

class CPhaseGame;

// Leaves the running game for the menus from a popup over the map: the
// popups over the map close first (at the top of the next loop pass, while
// the game they listen to is still there), then the application returns to
// the menus, which end the game. With a saved game's file the menus load
// that game at once (their quick load) instead of showing the main menu.
void LeaveGameForMenus(CPhaseGame* phase, const std::string& savedGame = {});
