#pragma once

// Makes the server create the real computer players (CAi) for its player
// slots in place of the bot that only ends its turns.
void InstallComputerPlayers();
