#pragma once

// The actions a unit may choose in battle, as offered and as chosen.
inline constexpr int kBattleAttack = 0;
inline constexpr int kBattleSkip = 1;
inline constexpr int kBattleRetreat = 2;
inline constexpr int kBattleSurrender = 3;
