// Saved games loaded through the menus on a virtual X screen, as a player
// does: a headless game of the sample skirmish saves "QuickSave" into the
// saved games' folder; the main menu, single play and the skirmish load
// menu list it by its name; loading it starts the server from the file and
// the game resumes on the strategic map at the saved turn. Then the running
// game hands the same file back to the menus (the quick load), which start
// it again showing only the waiting screen. Each screen's picture is saved
// and compared with a screenshot. Given a language (1 French, 2 German), the
// game runs in it and the pictures are named after it. Run by
// run-on-xvfb.sh:
//   load_scene <installation EXE folder> <work folder> [language]
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLoad.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CGameMenus.h"
#include "Menus/Start/CSavedGame.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "SkirmishStart.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
using zvmenus::GamePhase;
using zvmenus::Shown;

bool Presented()
{
  return zvmenus::CMenuScene::Presented();
}

// The strategic map of the game the menus started, once the player may act.
CStratInterf* Playing()
{
  // The tests run in this order because each relies on the one before: without a phase the cast is
  // skipped, and without a strategic screen the phase is not asked for its turn. A menu phase that
  // still exists also counts as not playing, even with the map already up.
  CPhaseGame* phase = GamePhase();
  auto* screen = phase != nullptr ? dynamic_cast<CStratInterf*>(phase->GetCurrentScreen()) : nullptr;
  if (screen == nullptr || !phase->IsMyTurn() || screen->IsMapLocked() ||
      CKelmora::GetInstance().GetMenuPhase() != nullptr)
    return nullptr;
  return screen;
}

// Needs a non-null screen, so callers test Playing() first. A missing panel, or a TXT_TURNNB that
// is no text box, gives an empty string, which then fails the comparison with the saved turn and
// is reported as turn ''.
std::string ShownTurn(CStratInterf* screen)
{
  CDialogInterf* panel = screen->GetScreenDialog();
  auto* text = panel != nullptr ? dynamic_cast<CTextBoxInterf*>(panel->FindControl("TXT_TURNNB")) : nullptr;
  return text != nullptr ? text->GetText() : "";
}
}

// Returns 2 for wrong arguments and 1 when the language cannot be set; otherwise the exit status
// is what Finish makes of the run's code and the give-up text.
int main(int argc, char** argv)
{
  // Read before argc is checked, so this call also runs with too few arguments. A negative result
  // stands for a language that is not accepted.
  const int language = zvmenus::LanguageArgument(argc, argv);
  if (argc < 3 || language < 0)
  {
    std::fprintf(stderr, "usage: load_scene <EXE folder> <work folder> [language: 0, 1 or 2]\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  zvmenus::CMenuScene scene(argv[1], argv[2], zvmenus::LanguagePrefix("load-", language));
  // The language must be set before RunGame starts the game from the scene's folder; CheckLanguage
  // tests it again once the game runs.
  if (!scene.SetLanguage(language))
  {
    std::fprintf(stderr, "the settings have no Language key\n");
    return 1;
  }
  // The file name has to match the name sent in CSaveGameMsg plus its extension: the same path is
  // waited for, read back and later passed to the quick load.
  const std::string save = scene.GetSaveFolder() + "/QuickSave.sg";
  CGameMenus::Install();
  std::string gaveUp;
  // Shared by the two steps of the headless game: the first creates it, the second uses and
  // destroys it.
  std::unique_ptr<zvtest::CSkirmishStart> headless;
  std::string savedTurn;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        // Keeps the cursor out of the pictures that are compared.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        scene.CheckLanguage(language);
        InstallScreens({ScreenKind::kStrategic});
        CKelmora& application = CKelmora::GetInstance();
        application.SetQuitConfirm(false);
        zvtest::LoopScript script;
        script.Add("the main menu", [&] { return Shown<CMenuBase>(2) != nullptr; });
        script.Add("a headless game of the sample skirmish has started",
                   [&]
                   {
                     // A step is called again until it returns true, so one-time work is kept to
                     // its first call; otherwise each call would start another headless game.
                     if (script.IsStepStart())
                     {
                       headless = std::make_unique<zvtest::CSkirmishStart>(scene.GetSaveFolder(), nullptr);
                       if (!headless->Start(false))
                         scene.Fail("the headless game did not start");
                     }
                     return headless->CountReceived(CStartScenarioMsg::kMsgName) > 0;
                   });
        script.Add(
            "it saves the game as QuickSave",
            [&]
            {
              if (script.IsStepStart())
              {
                CSaveGameMsg message("QuickSave");
                headless->SendToServer(message);
              }
              // Both signs are needed: a file left by an earlier run would pass the second test
              // alone, and the message alone does not show that the file is at the path read
              // below.
              if (headless->CountReceived(CCmdGameSavedMsg::kMsgName) == 0 || !std::filesystem::exists(save))
                return false;
              // The headless game ends before the menus start one from its save. The pointer is
              // null from here on, so no later step may use it.
              headless.reset();
              CSavedGame game;
              if (!game.Read(save.c_str()))
                scene.Fail(std::string("the save cannot be loaded: ") +
                           CSavedGame::FaultText(game.GetFault()));
              // The map's panel names the turn as it was saved.
              savedTurn =
                  ViewText("X005TA0047", {{"%NUMBER%", std::to_string(game.GetBlock().GetCurrentTurn())}});
              return true;
            });
        script.Add("single play",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     // Until the menu is presented and the step has aged 300, nothing is clicked
                     // and the step is simply tried again.
                     if (menu == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     scene.Click(menu, "BTN_SINGLE");
                     return true;
                   });
        script.Add("load a skirmish",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(4);
                     if (menu == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     scene.Click(menu, "BTN_LOAD_SKIRMISH");
                     return true;
                   });
        script.Add("the load menu lists the save by its name",
                   [&]
                   {
                     CMenuLoad* menu = Shown<CMenuLoad>(21);
                     if (menu == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     const CScenarioCatalog& saves = menu->GetCatalog();
                     // The count is tested first, so entry 0 is only asked for when exactly one
                     // exists; an empty list or a second save fails without reaching it.
                     if (saves.GetCount() != 1 || CMenuLoad::LineOf(*saves.GetEntry(0)) != "QuickSave")
                       scene.Fail("the load menu does not list QuickSave alone");
                     // The picture has to come before the click, which leaves this menu.
                     scene.Shoot("load-menu");
                     scene.Click(menu, "BTN_LOAD");
                     return true;
                   });
        script.Add("the game resumes on the strategic map at the saved turn",
                   [&]
                   {
                     // Null while the game is still loading, while the menus remain or while the
                     // map is locked, so the step keeps waiting through all of these.
                     CStratInterf* screen = Playing();
                     if (screen == nullptr || !Presented() || script.StepAge() < 800)
                       return false;
                     if (ShownTurn(screen) != savedTurn)
                       scene.Fail("the loaded game shows turn '" + ShownTurn(screen) + "', saved at " +
                                  savedTurn);
                     if (!CKelmora::GetInstance().GetNetwork()->HasServer())
                       scene.Fail("no server runs the loaded game");
                     return scene.Shoot("loaded");
                   });
        // The callback is set before the script runs, so it also sees the client of the first load
        // from the menu. The flag only ever goes from true to false: one client created without
        // the waiting screen on top, or with no interface manager, fails the check in the
        // quick-load step.
        int clients = 0;
        bool waitingAtStart = true;
        CKelNetwork::SetClientCreated(
            [&](CKelClient*)
            {
              ++clients;
              CInterfManager* manager = CInterfManager::Find();
              waitingAtStart = waitingAtStart && manager != nullptr &&
                               dynamic_cast<CWaitInterf*>(manager->GetTopInterface()) != nullptr;
            });
        int clientsBefore = 0;
        script.Add("the game hands the save back to the menus; the quick load starts it again",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       // The count is taken before the load is asked for, so a client created
                       // during that call is still counted as new. If one client exists by now,
                       // the step waits for the count to reach 2.
                       clientsBefore = clients;
                       application.LoadGameFromMenus(save);
                     }
                     CStratInterf* screen = Playing();
                     // Right after the request Playing() may still return the old game's map,
                     // showing the same turn. Only the new client tells the two games apart. The
                     // count must be exactly one higher, so a second extra client would keep the
                     // step from finishing.
                     if (clients != clientsBefore + 1 || screen == nullptr || !Presented() ||
                         script.StepAge() < 800)
                       return false;
                     if (!waitingAtStart)
                       scene.Fail("the clients were not created under the waiting screen");
                     if (ShownTurn(screen) != savedTurn)
                       scene.Fail("the quick-loaded game shows turn '" + ShownTurn(screen) + "'");
                     return scene.Shoot("quick-loaded");
                   });
        script.Add("the game ends",
                   [&]
                   {
                     application.Quit();
                     return true;
                   });
        // The Add calls above only queue the steps; they run here, one after another, while the
        // locals they hold by reference are still alive.
        gaveUp = script.Run(shell, 90000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
