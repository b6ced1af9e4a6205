#pragma once

class CKelmoraID;

// The battles of a headless game in which the test plays the human side.
namespace zvtest
{
class CGameHarness;

// From now on the player answers each choice addressed to it: an attack on
// the first position offered, else a skip.
void AnswerBattlesWithAttacks(CGameHarness& game, const CKelmoraID& player);
// The battles whose final result (one with a winner) the client played.
long CountBattleEnds(const CGameHarness& game);
}
