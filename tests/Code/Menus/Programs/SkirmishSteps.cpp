/*
 * Plays a skirmish on the game's own screens, as steps added to a LoopScript. The small functions
 * look up the current map, menu, battle and turn from the game phase, and the steps ask them
 * afresh on each pass, so no screen's pointer is kept between passes. A step returns false to be
 * asked again and true when it is done. In play the steps follow the order chosen skirmish, first
 * turn, attack, quit. They hold the scene, the script, the SSkirmishAttack and the first turn's
 * number by reference, so these must outlive the script's run.
 */
#include "SkirmishSteps.h"

#include "App/Shell/CKelmora.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuNewSkirmish.h"
#include "Menus/Screens/CMenuRace.h"
#include "Popups/Briefing/CBriefingBase.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Strategic/Battle/Screen/CBattleViewerInGame.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <SDL.h>

#include <cstdio>

namespace zvmenus
{
bool SkirmishPresented()
{
  return CMenuScene::Presented();
}

int SkirmishTurn()
{
  // Either the game phase or the scenario's info can be null, and -1 stands for both cases.
  CPhaseGame* phase = GamePhase();
  const CScenarioInfo* info = phase != nullptr ? GetScenarioInfo(phase->GetObjectMap()) : nullptr;
  return info != nullptr ? info->GetCurrentTurn().Get() : -1;
}

std::string SkirmishShownTurn()
{
  // Reads the text the player sees, not the scenario's number, so that the two can be compared. A
  // missing map, panel or text box gives an empty string.
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  CDialogInterf* panel = map != nullptr ? map->GetScreenDialog() : nullptr;
  auto* text = panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_TURNNB")) : nullptr;
  return text != nullptr ? text->GetText() : "";
}

std::string SkirmishTurnText(int turn)
{
  return ViewText("X005TA0047", {{"%NUMBER%", std::to_string(turn)}});
}

bool SkirmishPlaying()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  // GamePhase() needs no null check here: SkirmishScreen gives a map only when there is a phase,
  // and the chain stops at a null map. Comparing the top interface with the map rules out moments
  // when another screen lies over it.
  return map != nullptr && SkirmishTop<CStratInterf>() == map && GamePhase()->IsMyTurn() &&
         !map->IsMapLocked() && map->GetInfoPanel() == CStratInterf::Panel::kStack;
}

// Enter, now and then, on what asks or tells the player something: a
// screen over the map or the map's box; never on the map itself, where it
// opens the chat.
void SkirmishAnswer(zvtest::LoopScript& script)
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  // No map counts as asked, and that is tested first because the last part reads the map's task
  // manager. The message box has a test of its own because it is looked for as the map's task, not
  // as the top interface.
  const bool asked = map == nullptr || SkirmishTop<CStratInterf>() != map ||
                     dynamic_cast<CTaskMsgBox*>(map->GetTaskManager()->PeekTask()) != nullptr;
  if (asked && script.Every(700))
    zvtest::SceneKit::PressKey(SDLK_RETURN);
}

bool SkirmishAnswerUntilPlaying(zvtest::LoopScript& script)
{
  // Tested before any key is sent, so a true result also means that this pass sent no Enter.
  if (SkirmishPlaying())
    return true;
  SkirmishAnswer(script);
  return false;
}

COptionInterf* SkirmishOptions()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  // Only the map's current task is looked at. A task of another kind, or none, fails the cast and
  // gives null, which the quit steps take as not open yet.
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

CBattleViewerInGame* SkirmishBattle()
{
  CStratInterf* map = SkirmishScreen<CStratInterf>();
  // Two casts have to hold: the map's current task is a battle, and its viewer is the in-game one.
  // Otherwise it reads as no battle and the callers go on waiting.
  auto* task = map != nullptr ? dynamic_cast<CTaskBattle*>(map->GetTaskManager()->PeekTask()) : nullptr;
  return task != nullptr ? dynamic_cast<CBattleViewerInGame*>(task->GetViewer()) : nullptr;
}

bool SkirmishFight(SSkirmishAttack& play)
{
  CBattleViewerInGame* battle = SkirmishBattle();
  if (battle == nullptr)
    return false;
  if (battle->HasCloseButton())
    return true;
  auto* skip = FindControlAs<CButtonInterf>(battle->GetDialog(), "BTN_SKIP");
  // A Skip button that is missing or disabled is taken to mean that no choice is open. Both marks
  // are cleared, so the next choice starts a wait of its own and is not held back by the last
  // click.
  if (skip == nullptr || skip->GetState() == IS_DISABLED)
  {
    play.targetClicked = false;
    play.choiceSince = 0;
    return false;
  }
  const std::uint32_t now = SDL_GetTicks();
  if (play.choiceSince == 0)
    play.choiceSince = now;
  // A choice still open long after its click (a click a busy screen let
  // pass, or a next choice come between two looks) is answered again; the
  // rules refuse a second answer to one choice.
  if (play.targetClicked && now - play.clickedAt < 3000)
    return false;
  // With a choice first seen at 10000 ms, a target is clicked on that same pass; without one, Skip
  // is clicked on the first pass after 11500, which leaves time for a target to appear. A click at
  // 10000 holds further ones back until 13000.
  if (battle->GetTargetCount() > 0)
    zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(battle->GetTargetRect(0)));
  else if (now - play.choiceSince > 1500)
    zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(skip->GetRect()));
  else
    return false;
  // A click on Skip is noted too, so it is held for the same three seconds before a repeat.
  play.targetClicked = true;
  play.clickedAt = now;
  return false;
}

bool SkirmishFightToClose(zvtest::LoopScript& script, SSkirmishAttack& play)
{
  CBattleViewerInGame* battle = SkirmishBattle();
  if (battle == nullptr)
    return false;
  // What SkirmishFight returns is not needed, as the next pass sees the Close button for itself.
  // The pass that clicks Close still returns true, so the caller learns of the end only when the
  // battle is gone.
  if (!battle->HasCloseButton())
    SkirmishFight(play);
  else if (script.IsStepStart() || script.Every(1500))
    SkirmishClick(battle->GetDialog(), "BTN_CLOSE");
  return true;
}

void SkirmishShootWaiting(CMenuScene& scene, zvtest::LoopScript& script, const std::string& prefix)
{
  // A step that ends within 30 seconds leaves no such picture. The age is cut to whole seconds:
  // 31250 with the prefix "waiting-map-" gives "waiting-map-31".
  if (script.StepAge() > 30000 && script.Every(20000))
    zvtest::SceneKit::ShootWithCursor(scene.Work(), prefix + std::to_string(script.StepAge() / 1000));
}

// The name and the difficulty are copied into the steps that use them, because the steps run after
// this function has returned.
void AddChosenSkirmishSteps(CMenuScene& scene, zvtest::LoopScript& script, const std::string& name,
                            int difficulty)
{
  script.Add("the single-play menu, new skirmish",
             [&scene, &script]
             {
               CMenuBase* menu = Shown<CMenuBase>(4);
               if (menu == nullptr || !SkirmishPresented() || script.StepAge() < 300)
                 return false;
               scene.Click(menu, "BTN_NEW_SKIRMISH");
               return true;
             });
  script.Add("the new skirmish: the scenario chosen in the list",
             [&scene, &script, name]
             {
               CMenuBase* menu = Shown<CMenuBase>(8);
               auto* list = menu != nullptr
                                ? FindControlAs<CTextListBox>(menu->GetDialog(), "TLBOX_GAME_SLOT")
                                : nullptr;
               if (list == nullptr || !SkirmishPresented() || script.StepAge() < 500 || !script.Every(700))
                 return false;
               const CScenarioCatalog& catalog = zvmenus::Screens()->GetCatalog();
               // The catalogue's index doubles as the list's row, so the two must keep the same
               // order. The first line containing the name wins. With the entry at 3 and row 0
               // selected, this pass clicks row 3 and returns false; a later one finds it selected
               // and clicks BTN_LOAD.
               for (int i = 0; i < catalog.GetCount(); ++i)
                 if (CMenuNewSkirmish::LineOf(*catalog.GetEntry(i)).find(name) != std::string::npos)
                 {
                   if (list->GetSelectedIndex() != i)
                   {
                     zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(list->GetItemRect(i)));
                     return false;
                   }
                   scene.Click(menu, "BTN_LOAD");
                   return true;
                 }
               scene.Fail("the skirmish list has no " + name);
               return true;
             });
  script.Add("the race offered",
             [&scene, &script]
             {
               CMenuRace* race = Shown<CMenuRace>(10);
               if (race == nullptr || !race->GetTurntable().IsShowingRace() || !SkirmishPresented() ||
                   script.StepAge() < 300)
                 return false;
               scene.Click(race, "BTN_CONTINUE");
               return true;
             });
  script.Add("the lord, the difficulty turned on its wheel",
             [&scene, &script, difficulty]
             {
               CMenuLord* lord = Shown<CMenuLord>(21);
               if (lord == nullptr || !SkirmishPresented() || script.StepAge() < 500 || !script.Every(700))
                 return false;
               // One click a pass, with the choice read back on a later one, so the step need not
               // know where the wheel starts. A difficulty the wheel never shows would keep the
               // step waiting.
               if (lord->GetChoice().GetDifficulty() != difficulty)
               {
                 scene.Click(lord, "BTN_DIFF");
                 return false;
               }
               scene.Shoot("lord");
               scene.Click(lord, "BTN_CONTINUE");
               return true;
             });
  script.Add("the single-play game's map",
             [&scene, &script]
             {
               CPhaseGame* phase = GamePhase();
               // Shoot stands last, so no picture is taken before the other conditions hold, and
               // its result decides whether the step ends.
               return phase != nullptr && phase->GetCurrentScreen() != nullptr && SkirmishPresented() &&
                      script.StepAge() > 1500 && scene.Shoot("single-game");
             });
}

void AddAttackSteps(CMenuScene& scene, zvtest::LoopScript& script, SSkirmishAttack& play, int turns)
{
  // Adds one step for each turn allowed. With 40 turns and an attack met in the fifth step, the 35
  // after it return true at once because play.attacked is set.
  for (int turn = 0; turn < turns; ++turn)
    script.Add("a turn ends and the computer players play, unless one has attacked",
               [&script, &play]
               {
                 if (play.attacked)
                   return true;
                 if (SkirmishBattle() != nullptr)
                 {
                   play.attacked = true;
                   return true;
                 }
                 if (SkirmishPlaying() && script.StepAge() > 800)
                 {
                   // One ended turn takes two looks at a free map. Clicked on turn 3, the step
                   // goes on answering notices while the turn still reads 3; at 4 it clears the
                   // mark, so that the next step clicks again, and counts the turn.
                   if (!play.endTurnClicked)
                   {
                     play.endTurnClicked = true;
                     play.turnAtClick = SkirmishTurn();
                     SkirmishClick(SkirmishScreen<CStratInterf>()->GetScreenDialog(), "BTN_END_TURN");
                     return false;
                   }
                   if (SkirmishTurn() > play.turnAtClick)
                   {
                     play.endTurnClicked = false;
                     ++play.turnsEnded;
                     return true;
                   }
                 }
                 // The question of the turn's end, the reports and the
                 // notices of the computer players' deeds.
                 SkirmishAnswer(script);
                 return false;
               });
  script.Add("a computer player attacks: the battle screen shows both sides",
             [&scene, &script, &play]
             {
               if (!play.attacked)
               {
                 scene.Fail("no computer player attacked in " + std::to_string(play.turnsEnded) + " turns");
                 return true;
               }
               CBattleViewerInGame* battle = SkirmishBattle();
               if (battle == nullptr || !SkirmishPresented() || script.StepAge() < 1500)
                 return false;
               // The player opens no battle in these steps, so the one shown must belong to a
               // computer player's turn.
               if (GamePhase()->IsMyTurn())
                 scene.Fail("the battle came on the player's own turn");
               std::printf("a computer player attacked after %d turns ended\n", play.turnsEnded);
               return scene.Shoot("attacked");
             });
  script.Add("the player picks a target at each choice, or waits without one, until the battle ends",
             [&play] { return SkirmishFight(play); });
  script.Add("the battle's end",
             [&scene, &script]
             {
               return SkirmishBattle() != nullptr && SkirmishPresented() && script.StepAge() > 2000 &&
                      scene.Shoot("battle-end");
             });
  script.Add("Close ends the battle and the map comes back",
             [&scene, &script, &play]
             {
               // A further attack in the same turn is fought as the first.
               if (SkirmishFightToClose(script, play))
               {
                 SkirmishShootWaiting(scene, script, "waiting-close-");
                 return false;
               }
               SkirmishShootWaiting(scene, script, "waiting-map-");
               return SkirmishScreen<CStratInterf>() != nullptr && SkirmishPresented() &&
                      script.StepAge() > 1500 && scene.Shoot("after-battle");
             });
  script.Add("the computer player's turn ends and the player's next turn comes",
             [&scene, &script, &play]
             {
               // The battle comes first in the chain: while one is shown the answering is skipped,
               // so this step sends it no Enter.
               if (!SkirmishFightToClose(script, play) && SkirmishAnswerUntilPlaying(script) &&
                   SkirmishPresented() && script.StepAge() > 1000)
                 return scene.Shoot("after-battle-turn");
               SkirmishShootWaiting(scene, script, "waiting-");
               return false;
             });
}

void AddQuitSteps(CMenuScene& scene, zvtest::LoopScript& script)
{
  script.Add("the Menu button opens the game menu",
             [&scene, &script]
             {
               if (script.IsStepStart())
                 SkirmishClick(SkirmishScreen<CStratInterf>()->GetIsoDialog(), "BTN_OPTIONS");
               return SkirmishOptions() != nullptr && SkirmishPresented() && script.StepAge() > 500 &&
                      scene.Shoot("game-menu");
             });
  script.Add("its Quit asks before leaving the game",
             [&scene, &script]
             {
               COptionInterf* options = SkirmishOptions();
               if (script.IsStepStart())
                 SkirmishClick(options->GetDialog(), "BTN_QUIT");
               return options != nullptr && options->GetQuitQuestion().IsOpen() && SkirmishPresented() &&
                      script.StepAge() > 500 && scene.Shoot("quit-question");
             });
  script.Add("yes leaves the game for the menus",
             [&script]
             {
               if (script.IsStepStart())
                 zvtest::SceneKit::PressKey(SDLK_RETURN);
               // Both are asked for, since a phase already gone does not yet mean that the main
               // menu is up to be clicked.
               return GamePhase() == nullptr && Shown<CMenuBase>(2) != nullptr;
             });
  script.Add("the main menu stands on its own palette; single play opens its menu",
             [&scene, &script]
             {
               CMenuBase* menu = Shown<CMenuBase>(2);
               if (menu == nullptr || !SkirmishPresented() || script.StepAge() < 800)
                 return false;
               // The palette is asked of the application, not of the menu, so one left set by the
               // game would show here.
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
}

void AddFirstTurnSteps(CMenuScene& scene, zvtest::LoopScript& script, int& firstTurn)
{
  script.Add("Esc leaves the briefing for the turn's report",
             [&scene, &script]
             {
               // While the briefing is on top the step returns from this block, so the report is
               // looked for only once it has gone. Esc is sent again on the timer should one press
               // not be taken.
               if (SkirmishTop<CBriefingInterf>() != nullptr)
               {
                 if (script.Every(700))
                   zvtest::SceneKit::PressKey(SDLK_ESCAPE);
                 return false;
               }
               return SkirmishTop<CBeginTurnInterf>() != nullptr && SkirmishPresented() &&
                      script.StepAge() > 800 && scene.Shoot("turn-report");
             });
  script.Add("Enter closes the report; the map shows the turn",
             [&scene, &script, &firstTurn]
             {
               if (!SkirmishAnswerUntilPlaying(script) || !SkirmishPresented() || script.StepAge() < 800)
                 return false;
               firstTurn = SkirmishTurn();
               // The expected text is built from the same number that was just kept, which ties
               // what the panel shows to the scenario's own turn.
               if (SkirmishShownTurn() != SkirmishTurnText(firstTurn))
                 scene.Fail("the map's panel shows turn '" + SkirmishShownTurn() + "'");
               scene.Shoot("map");
               scene.ExpectNoBlackBox("map");
               return true;
             });
}
}
