#pragma once

// Gives the end-of-game phase its end-of-scenario screen. Called once at
// program start.
void InstallEndScreens();
