#pragma once

#include "App/Phases/CPhaseGame.h"
#include "Interface/CInterfManager.h"
#include "LoopScript.h"
#include "MenuScene.h"

#include <cstdint>
#include <string>

class CBattleViewerInGame;
class CDialogInterf;
class COptionInterf;

// What the skirmish scenes share: the game's screens as the player meets
// them, the turn, clicks on a screen's controls, and the steps of a new
// skirmish, of turns ended until a computer player attacks, and of the way
// back to the main menu.
namespace zvmenus
{
bool SkirmishPresented();
// The interface on top when it is of the class, or null.
template <class Screen> Screen* SkirmishTop()
{
  const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  return interfaces ? dynamic_cast<Screen*>(interfaces->GetTopInterface()) : nullptr;
}
// The game's full-screen view when it is of the class, or null.
template <class Screen> Screen* SkirmishScreen()
{
  CPhaseGame* phase = GamePhase();
  return phase != nullptr ? dynamic_cast<Screen*>(phase->GetCurrentScreen()) : nullptr;
}
int SkirmishTurn();
// The turn the map's panel shows, and what it says of a turn.
std::string SkirmishShownTurn();
std::string SkirmishTurnText(int turn);
// The player may act: the map is on top, free, with the stack panel.
bool SkirmishPlaying();
// The turn's notices answered with Enter, now and then, until the player
// may act.
bool SkirmishAnswerUntilPlaying(zvtest::LoopScript& script);
// The game menu opened over the map, or null.
COptionInterf* SkirmishOptions();
void SkirmishClick(CDialogInterf* dialog, const char* control);
// The battle screen opened over the map, or null.
CBattleViewerInGame* SkirmishBattle();

// From the single-play menu, a new skirmish of the named scenario, chosen
// in the list, with the race offered and the lord at the difficulty
// turned to on its wheel, to its map ("single-game").
void AddChosenSkirmishSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& name,
                            int difficulty);

// The briefing left with Esc for the turn's report ("turn-report"), the
// report closed with Enter, and the map showing the turn, whose number is
// kept ("map").
void AddFirstTurnSteps(CMenuScene& scene, zvtest::LoopScript& script, int& firstTurn);

// What the turns ended until an attack have met.
struct SSkirmishAttack
{
  bool endTurnClicked = false;
  int turnAtClick = -1;
  int turnsEnded = 0;
  bool attacked = false;
  bool targetClicked = false;
  std::uint32_t choiceSince = 0;
  std::uint32_t clickedAt = 0;
};
// One look at the battle screen on the player's behalf: a target picked at
// each choice, or the turn waited when the acting unit has none. True once
// the battle shows its Close.
bool SkirmishFight(SSkirmishAttack& play);
// A battle on the screen played through on the player's behalf: its
// choices answered and, once it ends, its Close clicked (again now and
// then, should a click come while the screen still plays the end). False
// when no battle is shown.
bool SkirmishFightToClose(zvtest::LoopScript& script, SSkirmishAttack& play);
// A picture of what stands in the way, now and then, of a step that waits
// long ("<prefix><seconds>"), kept beside the shots for people to look at.
void SkirmishShootWaiting(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix);
// Turns ended, at most so many, with the computer players' turns answered
// with Enter, until a computer player's attack opens the battle screen
// ("attacked"); the player then picks a target at each choice (waits when
// a unit has none) until the battle ends ("battle-end"), closes it for
// the map ("after-battle") and plays on to its next turn
// ("after-battle-turn").
void AddAttackSteps(CMenuScene& scene, zvtest::LoopScript& script, SSkirmishAttack& play, int turns);

// The game menu opened from the map ("game-menu"), its Quit asked
// ("quit-question") and confirmed, and the main menu that follows on its
// own palette ("main-menu-again"), whose single play opens its menu; then
// the game ends.
void AddQuitSteps(CMenuScene& scene, zvtest::LoopScript& script);
}
