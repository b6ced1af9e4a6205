#pragma once

// Gives the map its spell screens: the cast button opens the casting book,
// the wand button the wands and scrolls of the selected stack. Called by InstallScreens.
void InstallSpellScreens();
