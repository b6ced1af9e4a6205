#pragma once

// Makes the game phase and the battle screen open the encyclopedia on a
// right click; a bag right-clicked on the map shows its contents.
void InstallEncyclopedia();
