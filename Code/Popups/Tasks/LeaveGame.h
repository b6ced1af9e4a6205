#pragma once

class CPhaseGame;

// Leaves the running game for the menus from a popup over the map: the
// popups over the map close first (at the top of the next loop pass, while
// the game they listen to is still there), then the application returns to
// the menus, which end the game.
void LeaveGameForMenus(CPhaseGame* phase);
