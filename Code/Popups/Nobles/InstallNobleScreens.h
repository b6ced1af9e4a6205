#pragma once

// Gives the map its noble screens: a noble of the local player that reaches
// its target opens the list of missions, or a box telling why it has none. Called by InstallScreens.
void InstallNobleScreens();
