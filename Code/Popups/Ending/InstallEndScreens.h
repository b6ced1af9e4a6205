#pragma once

// Gives the end-of-game phase its end-of-scenario and carry-over screens. Called by InstallScreens.
void InstallEndScreens();
