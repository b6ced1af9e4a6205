#pragma once

// The game's battle constants; 0 while no game data is loaded, and the round
// limit never below 1.

int BattleInitiativeSpread();
int BattleDamageSpread();
int BattleRoundLimit();
// The damage increase of boost level 1..3, in percent.
int BattleBoostPercent(int level);
