#pragma once

class CKelmoraID;

// The battles of a headless game in which the test plays the human side.
namespace zvtest
{
class CGameHarness;

// Which of the foes a question offers the player strikes.
enum class BattleAim
{
  kFirstOffered,
  kFewestHitPoints,
};

// From now on the player answers each choice addressed to it: an attack on
// the offered foe the aim picks, else a skip. Where `answers` is given, it
// counts the answers sent.
void AnswerBattlesWithAttacks(CGameHarness& game, const CKelmoraID& player,
                              BattleAim aim = BattleAim::kFirstOffered, int* answers = nullptr);
// The battles whose final result (one with a winner) the client played.
long CountBattleEnds(const CGameHarness& game);
}
