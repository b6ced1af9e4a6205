// The game from the main menu to a started skirmish on a virtual X screen,
// clicked through as a player would: main menu, single play, new skirmish
// with the first sample scenario, its race, the lord with another
// difficulty and a typed name; continuing starts the server thread of the
// scenario, enters the session under that name, and the client takes the
// game once the server has answered the lobby's questions. Each screen's
// picture is saved and compared with a screenshot. Given a language (1
// French, 2 German), the game is set to it and its pictures are named after
// it: every button, menu and game screen shows that language's words.
// Sitting idle at the main menu and on the map, the game uses under 5% of a
// core (the process's CPU time over a few seconds).
// Run by run-on-xvfb.sh:  menu_scene <installation EXE folder> <work folder> [language]
#include "App/Network/CKelNetwork.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"
#include "ScreenShots.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvmenus::ShootAndClick;
using zvmenus::Shown;

bool Presented()
{
  return zvmenus::CMenuScene::Presented();
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: menu_scene <EXE folder> <work folder> [language]\n");
    return 2;
  }
  const int language = zvmenus::LanguageArgument(argc, argv);
  if (language < 0)
  {
    std::fprintf(stderr, "the language is 0 English, 1 French or 2 German\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  zvmenus::CMenuScene scene(argv[1], argv[2], zvmenus::LanguagePrefix("menus-", language));
  if (!scene.SetLanguage(language))
  {
    std::fprintf(stderr, "the settings have no Language key\n");
    return 1;
  }
  CGameMenus::Install();
  std::string gaveUp;
  std::string typed;
  bool sawWait = false;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        // The game's map screen, as the game program installs it.
        InstallScreens({ScreenKind::kStrategic});
        scene.CheckLanguage(language);
        zvtest::LoopScript script;
        script.Add("the main menu sits idle",
                   zvmenus::MeasureIdleCpu(
                       scene, script, "the main menu",
                       [] { return Shown<CMenuBase>(2) != nullptr && Presented(); },
                       []
                       {
                         CMenuBase* menu = Shown<CMenuBase>(2);
                         return menu != nullptr ? menu->GetBackgroundVideo() : nullptr;
                       }));
        script.Add("the main menu, single play",
                   ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        script.Add("the single-play menu, new skirmish",
                   ShootAndClick<CMenuBase>(scene, script, 4, "single-menu", "BTN_NEW_SKIRMISH"));
        script.Add("the new skirmish, the first sample scenario",
                   ShootAndClick<CMenuBase>(scene, script, 8, "new-skirmish", "BTN_LOAD"));
        script.Add("the race, once the turntable stands",
                   [&]
                   {
                     CMenuRace* race = Shown<CMenuRace>(10);
                     if (race == nullptr || !race->GetTurntable().IsShowingRace() || !Presented() ||
                         script.StepAge() < 300)
                       return false;
                     scene.Shoot("race");
                     scene.Click(race, "BTN_CONTINUE");
                     return true;
                   });
        int difficulty = -1;
        script.Add("the lord: another difficulty",
                   [&]
                   {
                     CMenuLord* lord = Shown<CMenuLord>(21);
                     if (lord == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     scene.Shoot("lord");
                     difficulty = lord->GetChoice().GetDifficulty();
                     scene.Click(lord, "BTN_DIFF");
                     return true;
                   });
        script.Add("the lord: a typed name",
                   [&]
                   {
                     CMenuLord* lord = Shown<CMenuLord>(21);
                     if (lord == nullptr || lord->GetChoice().GetDifficulty() == difficulty)
                       return false;
                     if (script.IsStepStart() && lord->GetChoice().GetDifficulty() != (difficulty + 1) % 4)
                       scene.Fail("one click turned the difficulty from " + std::to_string(difficulty) +
                                  " to " + std::to_string(lord->GetChoice().GetDifficulty()));
                     if (script.IsStepStart())
                       scene.TypeInto(lord, "EDIT_LORD_NAME", "Edda");
                     auto* name =
                         dynamic_cast<CEditBoxInterf*>(lord->GetDialog()->FindControl("EDIT_LORD_NAME"));
                     if (name == nullptr || std::string(name->GetText()).find("Edda") == std::string::npos ||
                         script.StepAge() < 300 || !Presented())
                       return false;
                     typed = name->GetText();
                     // The click into the name box turns no wheel.
                     if (lord->GetChoice().GetDifficulty() != (difficulty + 1) % 4 ||
                         lord->GetChoice().GetLord() != 0 || lord->GetChoice().GetPortrait() != 0)
                       scene.Fail("the click into the name box turned a wheel");
                     scene.Shoot("lord-named");
                     scene.Click(lord, "BTN_CONTINUE");
                     return true;
                   });
        script.Add("the server runs and the local player entered the session under the typed name",
                   [&]
                   {
                     CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                     return network != nullptr && network->HasServer() && network->GetPlayerId() != 0 &&
                            CKelmora::GetInstance().GetSettings().GetDefPlayer() == typed;
                   });
        script.Add("the client takes the game: the menus end, the scenario arrives",
                   [&]
                   {
                     CInterfManager* manager = CInterfManager::Find();
                     if (!sawWait && manager != nullptr &&
                         dynamic_cast<CWaitInterf*>(manager->GetTopInterface()) != nullptr && Presented())
                     {
                       sawWait = true;
                       scene.Shoot("waiting");
                     }
                     CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                     CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
                     return CKelmora::GetInstance().GetMenuPhase() == nullptr && client != nullptr &&
                            client->GetDataCache() != nullptr && client->GetDataCache()->GetObjectCount() > 0;
                   });
        script.Add("the game's first screen, the map",
                   [&]
                   {
                     CInterfManager* manager = CInterfManager::Find();
                     if (script.StepAge() < 1500 || !Presented() || manager == nullptr ||
                         manager->GetTopInterface() == nullptr)
                       return false;
                     return scene.Shoot("game");
                   });
        script.Add("the map sits idle",
                   zvmenus::MeasureIdleCpu(scene, script, "the map", [] { return true; }));
        script.Add("the game ends",
                   [&]
                   {
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
