// The game from start to the menus on a virtual X screen, as a player sees
// it: the loading picture while the data loads, the menus (their stand-in),
// the quit question when the window is closed, answered by Enter. Each
// screen's picture is saved and compared with a screenshot. Run by
// run-on-xvfb.sh:  app_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "App/Startup/CKelStart.h"
#include "App/Startup/CProgressGlob.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Interface/CInterfManager.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "Platform/Os/Clock.h"
#include "SceneKit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvtest::SceneKit;
SceneKit g_kit;

// Watches every loop pass: the loading screen is caught while it shows, and
// a script that gave up still ends the program.
struct SWatch
{
  std::uint32_t start = timeGetTime();
  bool loadingShot = false;
  bool OnIdle()
  {
    CKelStart* start = CKelmora::GetInstance().GetStart();
    CProgressGlob* loading = start ? start->GetLoadingScreen() : nullptr;
    SmartPtr<CInterfManager> manager = CInterfManager::Get();
    if (!loadingShot && loading && manager && manager->GetTopInterface() == loading && SceneKit::Presented())
      loadingShot = g_kit.Shoot("loading");
    if (timeGetTime() - this->start > 100000)
      CKelmora::GetInstance().Quit();
    return false;
  }
};
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: app_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_kit.SetWork(argv[2]);
  std::filesystem::create_directories(g_kit.Work());
  SWatch watch;
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        shell.AddIdleHandler(new CIdleHandlerTempl<SWatch>(&watch, &SWatch::OnIdle));
        // The pointer is drawn over the screen only, never into the saved
        // pictures: it stays hidden so that the two compare.
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        script.Add("the menus are shown",
                   [&]
                   {
                     if (!CKelmora::GetInstance().GetMenuPhase() || !SceneKit::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     return g_kit.Shoot("menus");
                   });
        script.Add("closing the window asks first",
                   [&]
                   {
                     if (script.IsStepStart())
                       shell.PostMessage(WM_CLOSE, 0, 0);
                     if (!CKelmora::GetInstance().IsQuitBoxOpen() || !SceneKit::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     return g_kit.Shoot("quit-question");
                   });
        script.Add("Enter answers yes and the game ends",
                   [&]
                   {
                     if (script.IsStepStart())
                     {
                       zvtest::PushKey(true, SDLK_RETURN);
                       zvtest::PushKey(false, SDLK_RETURN);
                     }
                     return false;
                   });
        gaveUp = script.Run(shell);
        return 0;
      },
      argv[1]);
  if (!watch.loadingShot)
    g_kit.Fail("the loading picture was never shown");
  const int status = g_kit.Finish(gaveUp, "app-");
  return code == 0 ? status : 1;
}
