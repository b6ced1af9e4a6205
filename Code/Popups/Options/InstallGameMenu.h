#pragma once

// Gives the strategic screen its game menu (the options popup, with the
// save and load popups behind it). Called by InstallScreens.
void InstallGameMenu();
