#pragma once

// Installs the diplomacy screen for the game phase and the tasks that show
// the other players' proposals, answers and gifts.
void InstallDiplomacyScreens();
