#pragma once

// Installs the capital screen as the game phase's capital view.
void InstallFortificationScreens();
