#pragma once

// Gives the game phase its strategic map screen, and the start-up the opener
// of the capital screen's pictures, clips and sounds. The program calls it
// once at start, before the game initialises.
void InstallStrategicScreens();
