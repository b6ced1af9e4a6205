#pragma once

// Gives the game phase its strategic map screen (through InstallScreens).
void InstallStrategicScreens();
