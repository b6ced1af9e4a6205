// The waiting screens on a virtual X screen: at the main menu, the menus
// phase a new client starts in shows the waiting screen until the scenario
// arrives, and goes with it; then a skirmish is started from the single-play
// menu as a player clicks it, and the game's way back to the menus shows
// the waiting screen until the main menu stands again. Each waiting screen's
// picture is taken as soon as it is presented (the way back shows it only
// until the menus start) and compared with a screenshot.
// Run by run-on-xvfb.sh:  wait_scene <installation EXE folder> <work folder>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseMenus.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::Shown;

CInterface* Top()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? manager->GetTopInterface() : nullptr;
}

// Presents what is drawn now, before the loop handles its next message.
void PresentNow()
{
  if (auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get()))
    display->OnIdle();
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: wait_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  CMenuScene scene(argv[1], argv[2], "wait-");
  CGameMenus::Install();
  std::unique_ptr<CPhase> waiting;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
        zvtest::LoopScript script;
        script.Add("a new client's menus phase shows the waiting screen",
                   [&]
                   {
                     if (!waiting)
                     {
                       CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                       if (Shown<CMenuBase>(2) == nullptr || !CMenuScene::Presented() || network == nullptr ||
                           script.StepAge() < 300)
                         return false;
                       // The menus give the game its scripts and palette
                       // before they create the client.
                       CKelmora::GetInstance().SetInterfPalette();
                       waiting.reset(network->CreateMenusPhase(nullptr));
                       auto* phase = dynamic_cast<CPhaseMenus*>(waiting.get());
                       if (phase == nullptr ||
                           dynamic_cast<CWaitInterf*>(phase->GetWaitScreen()) == nullptr ||
                           Top() != phase->GetWaitScreen())
                       {
                         scene.Fail("the client's menus phase shows no waiting screen");
                         return true;
                       }
                       return false;
                     }
                     if (!CMenuScene::Presented() || script.StepAge() < 800)
                       return false;
                     if (!scene.Shoot("client-waits"))
                       return false;
                     // The text and the animation stand on the dialog's picture.
                     scene.ExpectNoBlackBox("client-waits", RECT{80, 180, 560, 300});
                     return true;
                   });
        script.Add("the scenario's arrival ends the phase and its waiting screen; single play",
                   [&]
                   {
                     // The menus take their own scripts and palette back.
                     if (script.IsStepStart())
                     {
                       waiting.reset();
                       CKelmora::GetInstance().SetMenusPalette();
                     }
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     if (menu == nullptr || Top() != menu || !CMenuScene::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     scene.Click(menu, "BTN_SINGLE");
                     return true;
                   });
        zvmenus::AddSingleSkirmishSteps(scene, script, "");
        script.Add("the way back to the menus shows the waiting screen",
                   [&]
                   {
                     CKelmora& game = CKelmora::GetInstance();
                     game.ReturnToMenus();
                     if (dynamic_cast<CWaitInterf*>(game.GetWaitScreen()) == nullptr ||
                         Top() != game.GetWaitScreen())
                     {
                       scene.Fail("no waiting screen on the way back to the menus");
                       return true;
                     }
                     PresentNow();
                     if (scene.Shoot("back-to-menus"))
                       scene.ExpectNoBlackBox("back-to-menus", RECT{80, 180, 560, 300});
                     return true;
                   });
        script.Add("the main menu follows and the waiting screen has gone",
                   [&]
                   {
                     CMenuBase* menu = Shown<CMenuBase>(2);
                     if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
                       return false;
                     if (CKelmora::GetInstance().GetWaitScreen() != nullptr || Top() != menu)
                       scene.Fail("the waiting screen stays over the main menu");
                     return true;
                   });
        script.Add("the game ends",
                   []
                   {
                     CKelmora::GetInstance().Quit();
                     return true;
                   });
        gaveUp = script.Run(shell, 60000);
        waiting.reset();
        return 0;
      },
      scene.GetExe());
  return scene.Finish(code, gaveUp);
}
