// A player's first skirmish on a virtual X screen, from the main menu and
// with the screens the game program installs, by clicks and keys only:
// single play, a new skirmish of the first sample scenario with the race
// and lord offered; the briefing is left with Esc and the turn's report
// with Enter; the map shows the turn. The Capital button shows the
// capital, whose Units button opens its units, where leaders are hired.
// End turn is confirmed, the computer player plays, and the next turn comes
// back with its report and its number. The game menu's Quit, confirmed,
// leads back to a main menu whose buttons work. Each screen's picture is
// saved and compared with a screenshot, and kept in $ZV_SCREEN_DIR.
// Run by run-on-xvfb.sh:  skirmish_scene <installation EXE folder> <work folder>
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Fortifications/CCapitalInterf.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Stacks/CCityStackInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CScenarioInfo.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::GamePhase;
using zvmenus::Shown;

bool SkirmishPresented()
{
  return CMenuScene::Presented();
}

template <class Screen> Screen* SkirmishTop()
{
  const SmartPtr<CInterfManager> interfaces = CInterfManager::Get();
  return interfaces ? dynamic_cast<Screen*>(interfaces->GetTopInterface()) : nullptr;
}

template <class Screen> Screen* SkirmishScreen()
{
  CPhaseGame* phase = GamePhase();
  return phase != nullptr ? dynamic_cast<Screen*>(phase->GetCurrentScreen()) : nullptr;
}

int SkirmishTurn()
{
  CPhaseGame* phase = GamePhase();
  const CScenarioInfo* info = phase != nullptr ? GetScenarioInfo(phase->GetObjectMap()) : nullptr;
  return info != nullptr ? info->GetCurrentTurn().Get() : -1;
}

// The turn the map's panel shows, and what it says of a turn.
std::string SkirmishShownTurn()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  CDialogInterf* panel = map != nullptr ? map->GetScreenDialog() : nullptr;
  auto* text = panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_TURNNB")) : nullptr;
  return text != nullptr ? text->GetText() : "";
}

std::string SkirmishTurnText(int turn)
{
  return ViewText("X005TA0047", {{"%NUMBER%", std::to_string(turn)}});
}

// The player may act: the map is on top, free, with the stack panel.
bool SkirmishPlaying()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  return map != nullptr && SkirmishTop<CStratInterf>() == map && GamePhase()->IsMyTurn() &&
         !map->IsMapLocked() && map->GetInfoPanel() == CStratInterf::Panel::kStack;
}

// The turn's notices answered with Enter, now and then, until the player
// may act.
bool SkirmishAnswerUntilPlaying(std::uint32_t age)
{
  if (SkirmishPlaying())
    return true;
  if (age % 700 < 20)
    zvtest::SceneKit::PressKey(SDLK_RETURN);
  return false;
}

COptionInterf* SkirmishOptions()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  auto* task =
      map != nullptr
          ? dynamic_cast<CTaskOpenInterf<COptionInterf, CPhaseGame>*>(map->GetTaskManager()->PeekTask())
          : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

void SkirmishClick(CDialogInterf* dialog, const char* control)
{
  zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(dialog, control));
}

}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: skirmish_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "skirmish-");
  CGameMenus::Install();
  std::string gaveUp;
  int firstTurn = -1;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // Every screen of the game, as the game program installs them.
        InstallScreens();
        zvtest::LoopScript script;
        script.Add("the main menu, single play",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        zvmenus::AddSingleSkirmishSteps(scene, script, "");
        script.Add("Esc leaves the briefing for the turn's report",
                   [&]
                   {
                     if (SkirmishTop<CBriefingInterf>() != nullptr)
                     {
                       if (script.StepAge() % 700 < 20)
                         zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                       return false;
                     }
                     return SkirmishTop<CBeginTurnInterf>() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 800 && scene.Shoot("turn-report");
                   });
        script.Add("Enter closes the report; the map shows the turn",
                   [&]
                   {
                     if (!SkirmishAnswerUntilPlaying(script.StepAge()) || !SkirmishPresented() ||
                         script.StepAge() < 800)
                       return false;
                     firstTurn = SkirmishTurn();
                     if (SkirmishShownTurn() != SkirmishTurnText(firstTurn))
                       scene.Fail("the map's panel shows turn '" + SkirmishShownTurn() + "'");
                     scene.Shoot("map");
                     scene.ExpectNoBlackBox("map");
                     return true;
                   });
        script.Add("the Capital button shows the capital",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CStratInterf>()->GetScreenDialog(), "BTN_CAPITAL");
                     return SkirmishScreen<CCapitalInterf>() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 1500 && scene.Shoot("capital");
                   });
        script.Add("its Units button opens the capital's units, where leaders are hired",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CCapitalInterf>()->GetScreenDialog(), "BTN_UNITS");
                     return SkirmishTop<CCityStackInterf>() != nullptr && SkirmishPresented() &&
                            script.StepAge() > 800 && scene.Shoot("capital-units");
                   });
        script.Add("Esc closes the units and Esc again leaves the capital for the map",
                   [&]
                   {
                     if (script.IsStepStart() ||
                         (SkirmishTop<CCityStackInterf>() != nullptr && script.StepAge() % 700 < 20))
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     else if (SkirmishScreen<CCapitalInterf>() != nullptr &&
                              SkirmishTop<CCapitalInterf>() != nullptr && script.StepAge() % 700 < 20)
                       zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                     return SkirmishPlaying() && SkirmishPresented() && script.StepAge() > 800;
                   });
        script.Add("End turn asks first",
                   [&]
                   {
                     CStratInterf* map = SkirmishScreen<CStratInterf>();
                     if (script.IsStepStart())
                       SkirmishClick(map->GetScreenDialog(), "BTN_END_TURN");
                     const bool asked = map != nullptr && dynamic_cast<CTaskMsgBox*>(
                                                              map->GetTaskManager()->PeekTask()) != nullptr;
                     return asked && SkirmishPresented() && script.StepAge() > 300 &&
                            scene.Shoot("end-turn-question");
                   });
        script.Add("Enter ends the turn; the next turn opens with its report",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     return SkirmishTop<CBeginTurnInterf>() != nullptr && SkirmishTurn() == firstTurn + 1 &&
                            SkirmishPresented() && script.StepAge() > 500 && scene.Shoot("next-turn-report");
                   });
        script.Add("Enter closes the report; the map shows the next turn",
                   [&]
                   {
                     if (!SkirmishAnswerUntilPlaying(script.StepAge()) || !SkirmishPresented() ||
                         script.StepAge() < 800)
                       return false;
                     if (SkirmishShownTurn() != SkirmishTurnText(firstTurn + 1))
                       scene.Fail("the next turn shows '" + SkirmishShownTurn() + "'");
                     return scene.Shoot("next-turn");
                   });
        script.Add("the Menu button opens the game menu",
                   [&]
                   {
                     if (script.IsStepStart())
                       SkirmishClick(SkirmishScreen<CStratInterf>()->GetIsoDialog(), "BTN_OPTIONS");
                     return SkirmishOptions() != nullptr && SkirmishPresented() && script.StepAge() > 500 &&
                            scene.Shoot("game-menu");
                   });
        script.Add("its Quit asks before leaving the game",
                   [&]
                   {
                     COptionInterf* options = SkirmishOptions();
                     if (script.IsStepStart())
                       SkirmishClick(options->GetDialog(), "BTN_QUIT");
                     return options != nullptr && options->GetQuitQuestion().IsOpen() &&
                            SkirmishPresented() && script.StepAge() > 500 && scene.Shoot("quit-question");
                   });
        script.Add("yes leaves the game for the menus",
                   [&]
                   {
                     if (script.IsStepStart())
                       zvtest::SceneKit::PressKey(SDLK_RETURN);
                     return GamePhase() == nullptr && Shown<CMenuBase>(2) != nullptr;
                   });
        script.Add("the main menu stands on its own palette; single play opens its menu",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     if (menu == nullptr || !SkirmishPresented() || script.StepAge() < 800)
                       return false;
                     if (CKelmora::GetInstance().IsInterfPaletteSet())
                       scene.Fail("the main menu has the game's palette");
                     scene.Shoot("main-menu-again");
                     scene.ExpectNoBlackBox("main-menu-again");
                     scene.Click(menu, "BTN_SINGLE");
                     return true;
                   });
        script.Add("the single-play menu", [] { return Shown<CMenuBase>(4) != nullptr; });
        script.Add("the game ends",
                   []
                   {
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
