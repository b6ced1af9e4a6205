#pragma once

// Gives the game phase its strategic map screen. The program calls it once
// at start.
void InstallStrategicScreens();
