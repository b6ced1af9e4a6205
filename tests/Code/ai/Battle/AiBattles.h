#pragma once

#include <cstdint>

class CBattleState;

namespace zvtest
{
class BattleScene;

// Sets the shared random generator to a state made from one number, so that
// a run of battles can be replayed.
void SeedSharedRandom(uint32_t seed);

// Plays the battle to its end with the battle AI choosing for every unit;
// at the surrenderAt-th action (when the acting side may) the acting unit
// gives up instead. The round of the last action.
int FightOutWithAi(BattleScene& scene, CBattleState* state, int surrenderAt = -1);
}
