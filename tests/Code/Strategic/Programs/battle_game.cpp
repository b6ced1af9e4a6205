// A battle inside a running game, as a player sees it, on a virtual X
// screen: the game starts as the program does, then a single-play game in
// which the player's stack stands beside a weak neutral stack shows its
// map; the attack request leaves through the game phase, the battle screen
// opens over the map with both sides, the player's hand clicks a target at
// each choice, a hit plays its text, the battle ends with experience
// texts, the close button ends the screen and the strategic map comes back
// without the beaten stack. Each screen's picture is saved and compared
// with a screenshot, and kept in $ZV_SCREEN_DIR. Run by run-on-xvfb.sh:
//   battle_game <installation EXE folder> <work folder>
#include "BattleScene.h"
#include "LoopScript.h"
#include "Popups/Install/InstallScreens.h"
#include "SceneKit.h"
#include "SkirmishStart.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Map/C2DEngine.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Strategic/Battle/Screen/CBattleViewerInGame.h"
#include "Strategic/Battle/Task/CTaskBattle.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

using zvtest::SceneKit;
// One kit for the whole program. The steps report to it as they run, and main turns what it
// gathered into the exit status at the end.
SceneKit g_kit;

// The player 2 (humans) with a lieutenant and a spearman beside a neutral
// lieutenant left with a few hit points, saved as a scenario file.
bool WriteScenario(const std::string& path, CKelmoraID& own, CKelmoraID& neutral)
{
  zvtest::BattleScene scene;
  own = scene.AddStack("G000UU1101", 2, {33, 33}, 0);
  neutral = scene.AddStack("G000UU1101", 0, {34, 34}, 0);
  scene.AddUnit(own, "G000UU1011", 2);
  const CKelmoraID weak = scene.LeaderOf(neutral);
  // Takes all but 8 of the leader's hit points, whatever its full number is: a unit with 100 would
  // lose 92. So few points keep the battle short.
  scene.Wound(weak, scene.Hp(weak) - 8);
  CKelmoraScenarioMap* scenario = scene.Map();
  CKelStreamEnvFile env(path.c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
  // The result tells whether the file was written. The two ids are already set by then, and the
  // later steps find the stacks in the running game by them.
  return scenario->Stream(&env);
}

// The game as the scene drives it.
struct SGame
{
  // Empty until the second step starts the game, and emptied again when the game ends. All the
  // lookups below begin here and answer null or false while it is empty.
  std::unique_ptr<zvtest::CSkirmishStart> harness;
  CKelmoraID own;
  CKelmoraID neutral;
  int choices = 0;
  bool clicked = false;
  // Counts the Tab presses so far, which also sets the time of the next one.
  int tabs = 0;
  // The age of the step when the player's stack was first seen selected; 0 stands for not
  // selected.
  std::uint32_t chosenAt = 0;

  // Asks the harness each time and keeps no pointer, so a phase that has gone is not used by
  // mistake. The cast gives null for another kind of phase.
  CPhaseGame* Phase() const { return harness ? dynamic_cast<CPhaseGame*>(harness->GetGamePhase()) : nullptr; }
  CStratInterf* Screen() const
  {
    CPhaseGame* phase = Phase();
    return phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  }
  // Null unless the task on top of the strategic screen is the battle, so a null here also tells
  // that the battle is over.
  CTaskBattle* Task() const
  {
    CStratInterf* screen = Screen();
    return screen != nullptr ? dynamic_cast<CTaskBattle*>(screen->GetTaskManager()->PeekTask()) : nullptr;
  }
  CBattleViewerInGame* Viewer() const
  {
    CTaskBattle* task = Task();
    return task != nullptr ? dynamic_cast<CBattleViewerInGame*>(task->GetViewer()) : nullptr;
  }
  bool Playing() const
  {
    CStratInterf* screen = Screen();
    // Phase() needs no check of its own, since a screen can only have come from a phase. The map
    // also has to be unlocked, so a turn that has begun is not enough.
    return screen != nullptr && Phase()->IsMyTurn() && !screen->IsMapLocked();
  }
  bool Has(const CKelmoraID& stack) const
  {
    // Answers false when there is no phase as well, so a false alone does not prove that the stack
    // was beaten; the last map step asks for the strategic screen too.
    return Phase() != nullptr && FindObjectAs<CKelStack>(Phase()->GetObjectMap(), &stack) != nullptr;
  }
  bool QueueIdle() const
  {
    CKelClient* client = harness ? harness->GetClient() : nullptr;
    // Both counts have to be zero: a command may be pending, or it may be among the waiting ones.
    return client != nullptr && client->GetCommandQueue()->GetPendingCount() == 0 &&
           client->GetCommandQueue()->GetWaitingCount() == 0;
  }
};

// Holds the battle's animation still and asks for one more redraw.
void Hold(CBattleViewerInGame* viewer, bool still)
{
  // Callers pass Viewer() straight in, which may be null, so a missing viewer or engine is simply
  // passed over.
  if (viewer == nullptr || viewer->GetEngine() == nullptr)
    return;
  // The flag is turned round: still = true switches the animation off, and false lets it run again
  // after a picture.
  viewer->GetEngine()->EnableAnimation(!still);
  viewer->Invalidate();
}

bool AnyExperienceText(const CBatViewer& viewer)
{
  // Looks through the six places of both sides and stops at the first face in mode 11.
  for (const bool attacker : {true, false})
    for (int p = 0; p < 6; ++p)
      if (viewer.GetFaceMode(attacker, p) == 11)
        return true;
  return false;
}

// A struck, missed, warded or fallen face with its text: a hit being
// played (a unit without a battle clip falls at once, showing the blow's
// text over its dead face).
bool AnyHitText(const CBatViewer& viewer)
{
  for (const bool attacker : {true, false})
    for (int p = 0; p < 6; ++p)
    {
      // The mode alone is not enough. The text has to be there as well, or the picture taken next
      // could show a struck face without its words.
      const int mode = viewer.GetFaceMode(attacker, p);
      if ((mode == 2 || mode == 3 || mode == 4 || mode == 10) && !viewer.GetEffectText(attacker, p).empty())
        return true;
    }
  return false;
}

// One click a choice: the targets go when the click lands.
void PickTarget(const CBatViewer& viewer, SGame& game)
{
  // The flag remembers that the current choice has had its click. With targets on offer the first
  // call clicks and the following ones do nothing; once the targets are gone the flag is cleared,
  // and the next choice gets a click of its own.
  if (viewer.GetTargetCount() == 0)
    game.clicked = false;
  else if (!game.clicked)
  {
    SceneKit::Click(SceneKit::CentreOf(viewer.GetTargetRect(0)));
    game.clicked = true;
    ++game.choices;
  }
}

bool BothSidesShown(const CBatViewer& viewer)
{
  // One unit on each side is enough, at whichever of the six places it stands.
  bool attacker = false, defender = false;
  for (int p = 0; p < 6; ++p)
  {
    attacker = attacker || viewer.GetUnitAt(true, p).has_value();
    defender = defender || viewer.GetUnitAt(false, p).has_value();
  }
  return attacker && defender;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: battle_game <EXE folder> <work folder>\n");
    return 2;
  }
  // The work folder is set first because the paths below are built from it.
  g_kit.SetWork(argv[2]);
  const std::string saves = g_kit.Work() + "/saves";
  // Saves left by an earlier run are removed, so each run starts with an empty folder.
  fs::remove_all(saves);
  fs::create_directories(saves);
  const std::string scenarioFile = g_kit.Work() + "/battle-game.sg";
  // Declared outside the shell's function, which only returns a number, so that the name of a step
  // that never finished can still be read after RunGame.
  std::string gaveUp;
  SGame game;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // With the cursor hidden, neither the saved picture nor the screenshot can contain it.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
        CKelmora& application = CKelmora::GetInstance();
        // The last step calls Quit, and no hand is there to answer a question about it.
        application.SetQuitConfirm(false);
        // A step is a name and a function that is called again and again until it answers true;
        // then the next one begins. The functions hold references to the script, the game and the
        // application, which all live until Run has returned.
        zvtest::LoopScript script;
        script.Add("the program has started", [&] { return application.GetMenuPhase() != nullptr; });
        script.Add("the game shows its map on the player's turn",
                   [&]
                   {
                     // Polling repeats the whole function, so work that may happen only once, such
                     // as saving the scenario and starting the game, is kept to the first call of
                     // the step.
                     if (script.IsStepStart())
                     {
                       // Fills in the ids of both stacks, which this step's own condition and the
                       // later steps use. It also has to come before the harness is made, which is
                       // given the file.
                       if (!WriteScenario(scenarioFile, game.own, game.neutral))
                         g_kit.Fail("the scenario does not save");
                       application.SetGameKind(true, false);
                       game.harness = std::make_unique<zvtest::CSkirmishStart>(
                           saves,
                           [&](CKelClient* client, bool newGame)
                           { return application.CreateGamePhase(client, newGame); },
                           scenarioFile);
                       // The screens answer the commands, not the harness.
                       if (!game.harness->Start(false))
                         g_kit.Fail("the game did not start");
                       else
                         game.harness->GetClient()->GetCommandQueue()->RemoveNotify(game.harness.get());
                     }
                     // The neutral stack has to be found in the client's own map, so the step also
                     // proves that the saved scenario is the one being played.
                     return game.Playing() && game.Has(game.neutral);
                   });
        script.Add("Tab goes to the player's stack beside the neutral one",
                   [&]
                   {
                     // Tab again, a little later each time, until the stack is the one.
                     const CKelmoraID* selected = game.Screen()->GetSelectedObject();
                     const bool chosen = selected != nullptr && *selected == game.own;
                     // The first press comes at once, since no Tab has been counted and the limit
                     // is 0. The second waits for age 500, the third for 1000, so each press has
                     // time to change the selection.
                     if (!chosen && script.StepAge() >= 500u * static_cast<unsigned>(game.tabs))
                     {
                       SceneKit::PressKey(SDLK_TAB);
                       ++game.tabs;
                     }
                     if (!chosen)
                       game.chosenAt = 0;
                     else if (game.chosenAt == 0)
                       game.chosenAt = script.StepAge();
                     // The picture waits until the selection has stood for 800: if the stack was
                     // chosen at age 1200, the shot comes at 2000 or later. Losing the selection
                     // sets the time back to 0 and the wait starts over.
                     if (!chosen || !SceneKit::Presented() || script.StepAge() < game.chosenAt + 800)
                       return false;
                     // The answer of Shoot is also the answer of the step, so the script moves on
                     // only when it is true.
                     return g_kit.Shoot("map-before");
                   });
        script.Add("the attack opens the battle screen with both sides",
                   [&]
                   {
                     // The request goes out once; the calls after it only wait for the screen it
                     // opens.
                     if (script.IsStepStart())
                     {
                       CStackBattleMsg attack(game.own, game.neutral);
                       game.Phase()->SendToServer(attack);
                     }
                     CBattleViewerInGame* viewer = game.Viewer();
                     // The viewer may exist before it can be photographed, so it also has to be
                     // the top interface, be presented and have had some time to settle.
                     if (viewer == nullptr || CInterfManager::Get()->GetTopInterface() != viewer ||
                         !SceneKit::Presented() || script.StepAge() < 600)
                       return false;
                     // A failed check is reported and the step still finishes, so that the later
                     // pictures are taken too.
                     if (!BothSidesShown(*viewer))
                       g_kit.Fail("the battle screen does not show both sides");
                     if (viewer->GetChatEdit() != nullptr)
                       g_kit.Fail("a single-play battle shows a chat line");
                     // The animation is stopped one step ahead of the picture, so that the frame
                     // saved and the frame on the screen are the same one.
                     Hold(viewer, true);
                     return true;
                   });
        script.Add("the battle screen's picture",
                   [&]
                   {
                     // The age counts from the start of this step, so the held frame gets its own
                     // time to reach the screen.
                     if (!SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     const bool shot = g_kit.Shoot("battle-open");
                     // Empty unit places show the screen's frame, not black boxes.
                     g_kit.ExpectNoBlackBox("battle-open");
                     // The battle stands still for the picture and has to be set going again, or
                     // the next step would wait for a hit that cannot play.
                     Hold(game.Viewer(), false);
                     return shot;
                   });
        script.Add("the player picks a target and a hit shows its text",
                   [&]
                   {
                     CBattleViewerInGame* viewer = game.Viewer();
                     if (viewer == nullptr)
                       return false;
                     // Asked before the close button, so a blow that also ends the battle still
                     // counts as a hit.
                     if (AnyHitText(*viewer))
                     {
                       Hold(viewer, true);
                       return true;
                     }
                     // The battle is over and no hit can come any more. The step reports this and
                     // answers true, which spares the script from waiting until its time runs out.
                     if (viewer->HasCloseButton())
                     {
                       g_kit.Fail("the battle ended without a hit text");
                       return true;
                     }
                     // Called at each poll; the flag in the game's record keeps it to one click a
                     // choice.
                     PickTarget(*viewer, game);
                     return false;
                   });
        script.Add("the picture of a hit",
                   [&]
                   {
                     if (!SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     const bool shot = g_kit.Shoot("battle-hit");
                     Hold(game.Viewer(), false);
                     return shot;
                   });
        script.Add("the player picks a target at each choice until the battle ends",
                   [&]
                   {
                     CBattleViewerInGame* viewer = game.Viewer();
                     if (viewer == nullptr)
                       return false;
                     // The close button is the sign that the battle is over. It is looked for
                     // before a click, so nothing is picked after the end.
                     if (viewer->HasCloseButton())
                       return true;
                     PickTarget(*viewer, game);
                     return false;
                   });
        script.Add("the experience texts show",
                   [&]
                   {
                     CBattleViewerInGame* viewer = game.Viewer();
                     // The longer wait leaves the last results time to finish before the faces are
                     // searched for experience texts.
                     if (viewer == nullptr || !SceneKit::Presented() || script.StepAge() < 1500)
                       return false;
                     if (!AnyExperienceText(*viewer))
                       g_kit.Fail("no unit shows an experience text");
                     Hold(viewer, true);
                     return true;
                   });
        script.Add("the end of the battle's picture",
                   [&]
                   {
                     if (!SceneKit::Presented() || script.StepAge() < 300)
                       return false;
                     return g_kit.Shoot("battle-end");
                   });
        script.Add("Close ends the battle and the map comes back without the neutral stack",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       CBattleViewerInGame* viewer = game.Viewer();
                       // Each link of the chain may be missing, so a null viewer or dialog ends as
                       // a missing button and is reported as one.
                       CInterface* close = viewer != nullptr && viewer->GetDialog() != nullptr
                                               ? viewer->GetDialog()->FindControl("BTN_CLOSE")
                                               : nullptr;
                       if (close == nullptr)
                         g_kit.Fail("the battle screen has no close button");
                       else
                         SceneKit::Click(SceneKit::CentreOf(close->GetRect()));
                     }
                     // All of these have to hold together: the battle task is gone, the beaten
                     // stack has left the map, no command is still on its way, and the strategic
                     // screen is on top again. A picture taken sooner could still show the neutral
                     // stack.
                     if (game.Task() != nullptr || game.Has(game.neutral) || !game.QueueIdle() ||
                         CInterfManager::Get()->GetTopInterface() != game.Screen() ||
                         !SceneKit::Presented() || script.StepAge() < 800)
                       return false;
                     if (!game.Has(game.own))
                       g_kit.Fail("the player's stack is gone");
                     return g_kit.Shoot("map-after");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     // The harness is let go while the application still stands, and only then is
                     // the program told to quit.
                     game.harness.reset();
                     application.Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 90000);
        // Does nothing after a full run, where the last step has already done it. It matters when
        // the script gave up earlier and the game is still there.
        game.harness.reset();
        return 0;
      },
      argv[1]);
  const int status = g_kit.Finish(gaveUp, "battle-game-");
  // The kit's result is worked out in either case, but an error code from the program itself comes
  // first and gives 1.
  return code == 0 ? status : 1;
}
