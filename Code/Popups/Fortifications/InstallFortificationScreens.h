#pragma once

// Installs the capital and village screens as the game phase's views, the
// village's opened from the map's selected village.
void InstallFortificationScreens();
