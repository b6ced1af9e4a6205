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
#include "ScreenShots.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::string g_work;
std::vector<std::string> g_failures;

bool Presented()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display && display->PendingPresents() == 0;
}

// Saves the shown picture and a screenshot of it under the name.
bool Shoot(const std::string& name)
{
  const bool saved = zvtest::SavePicture(g_work + "/" + name + ".bmp") &&
                     zvtest::TakeScreenDump(g_work + "/" + name + ".xwd");
  if (!saved)
    g_failures.push_back("no picture of " + name);
  return saved;
}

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
    if (!loadingShot && loading && manager && manager->GetTopInterface() == loading && Presented())
      loadingShot = Shoot("loading");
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
  g_work = argv[2];
  std::filesystem::create_directories(g_work);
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
                     if (!CKelmora::GetInstance().GetMenuPhase() || !Presented() || script.StepAge() < 300)
                       return false;
                     return Shoot("menus");
                   });
        script.Add("closing the window asks first",
                   [&]
                   {
                     if (script.IsStepStart())
                       shell.PostMessage(WM_CLOSE, 0, 0);
                     if (!CKelmora::GetInstance().IsQuitBoxOpen() || !Presented() || script.StepAge() < 300)
                       return false;
                     return Shoot("quit-question");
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
  int status = code == 0 ? 0 : 1;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  if (!watch.loadingShot)
  {
    std::fprintf(stderr, "the loading picture was never shown\n");
    status = 1;
  }
  for (const std::string& failure : g_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= g_failures.empty() ? 0 : 1;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const char* name : {"loading", "menus", "quit-question"})
  {
    const std::string picture = g_work + "/" + name + ".bmp";
    if (!std::filesystem::exists(picture))
      continue;
    if (zvtest::CompareScreenDump(g_work + "/" + name + ".xwd", picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name);
      status = 1;
    }
    if (screens)
    {
      std::filesystem::create_directories(screens);
      std::filesystem::copy_file(picture, std::string(screens) + "/app-" + name + ".bmp",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  return status;
}
