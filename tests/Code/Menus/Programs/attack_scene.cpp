// A computer player's attack on a player's first skirmish, on a virtual X
// screen, from the main menu and with the screens the game program
// installs, by clicks and keys only: single play, a new skirmish of the
// small two-lord sample chosen in the list, the race offered and the lord
// at the hard level turned to on its wheel; the briefing is left with Esc
// and the turn's report with Enter. The player ends turn after turn,
// answering the question and the reports with Enter, until the computer
// player attacks; in the battle the player picks a target at each choice
// (or waits without one) until the battle ends, closes it and plays on.
// The game menu's Quit, confirmed, leads back to a main menu whose buttons
// work. The computer player plays at the settings' fastest speed. Each
// screen's picture is saved and compared with a screenshot, and kept in
// $ZV_SCREEN_DIR.
// Run by run-on-xvfb.sh:  attack_scene <installation EXE folder> <work folder>
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"
#include "SkirmishSteps.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
// The sample whose computer player comes soonest, at the level where it
// attacks, and the turns the player ends at most waiting for it.
constexpr const char* kAttackScenario = "Emberfall";
constexpr int kAttackDifficulty = 2;
constexpr int kAttackTurns = 40;
}

int main(int argc, char** argv)
{
  using namespace zvmenus;
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: attack_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "attack-");
  // The computer player plays at the fastest speed the settings offer. Its
  // attack comes within a few turns of the same one each run, but not
  // always the same: its deeds draw on the game's random sequence, and the
  // battle's end (a retreat, a second attack) varies with it.
  if (!scene.SetSetting("OpponentSpeed", "3") || !scene.SetSetting("Random", "0"))
    scene.Fail("the settings have no OpponentSpeed or Random");
  CGameMenus::Install();
  std::string gaveUp;
  int firstTurn = -1;
  SSkirmishAttack attack;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens();
        zvtest::LoopScript script;
        script.Add("the main menu, single play",
                   ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        AddChosenSkirmishSteps(scene, script, kAttackScenario, kAttackDifficulty);
        AddFirstTurnSteps(scene, script, firstTurn);
        AddAttackSteps(scene, script, attack, kAttackTurns);
        AddQuitSteps(scene, script);
        gaveUp = script.Run(shell, 240000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
