// The game's window on a screen larger than its picture, full screen or in
// a window as its settings say, on a virtual X screen with or without a
// window manager: once the main menu shows, the window lies on the screen
// (covering it whole when full screen, a window of the picture's size
// otherwise) and shows the menu's picture scaled to its size. The X
// screen's dump and the game's picture are kept. Run by window_fit.sh:
//   window_scene <installation EXE folder> <work folder> <0 full screen|1 in a window> <name>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"
#include "Platform/Display/CDisplayWindow.h"
#include "Popups/Install/InstallScreens.h"
#include "ScreenShots.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
  if (argc < 5 || (std::string(argv[3]) != "0" && std::string(argv[3]) != "1"))
  {
    std::fprintf(stderr, "usage: window_scene <EXE folder> <work folder> <0|1> <name>\n");
    return 2;
  }
  const bool inWindow = std::string(argv[3]) == "1";
  const std::string name = argv[4];
  std::filesystem::create_directories(argv[2]);
  zvmenus::CMenuScene scene(argv[1], argv[2], "window-");
  if (!scene.SetSetting("InWindow", inWindow ? "1" : "0"))
  {
    std::fprintf(stderr, "the settings have no InWindow key\n");
    return 1;
  }
  CGameMenus::Install();
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
        zvtest::LoopScript script;
        script.Add("the main menu fills the window, the window fits the screen",
                   [&]
                   {
                     if (zvmenus::Shown<CMenuBase>(2) == nullptr || !zvmenus::CMenuScene::Presented() ||
                         script.StepAge() < 1500)
                       return false;
                     CDisplayWindow* window = CDisplayWindow::Current();
                     if (window == nullptr)
                     {
                       scene.Fail("no window");
                       return true;
                     }
                     const std::string dump = scene.Work() + "/" + name + ".xwd";
                     const std::string picture = scene.Work() + "/" + name + ".bmp";
                     if (!zvtest::SavePicture(picture) || !zvtest::TakeScreenDump(dump))
                     {
                       scene.Fail("no picture or screen dump");
                       return true;
                     }
                     const RECT rect = window->GetScreenRect();
                     int width = 0;
                     int height = 0;
                     if (zvtest::CompareScreenArea(dump, picture, rect, width, height) != 0)
                       scene.Fail("the screen does not show the menu's picture in the window");
                     const bool whole =
                         rect.left == 0 && rect.top == 0 && rect.right == width && rect.bottom == height;
                     const bool pictureSized = rect.right - rect.left == 640 && rect.bottom - rect.top == 480;
                     if (inWindow ? !pictureSized : !whole)
                       scene.Fail("the window lies at (" + std::to_string(rect.left) + ", " +
                                  std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + ", " +
                                  std::to_string(rect.bottom) + ") on the " + std::to_string(width) + "x" +
                                  std::to_string(height) + " screen");
                     return true;
                   });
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
  // The dump is the picture of record here: it keeps the desktop around
  // the window. Both stay in the work folder, and a copy goes with the
  // other screenshots.
  const int status = scene.Finish(code, gaveUp);
  if (const char* screens = std::getenv("ZV_SCREEN_DIR"))
  {
    std::error_code error;
    std::filesystem::create_directories(screens, error);
    for (const char* extension : {".xwd", ".bmp"})
      std::filesystem::copy_file(scene.Work() + "/" + name + extension,
                                 std::string(screens) + "/window-" + name + extension,
                                 std::filesystem::copy_options::overwrite_existing, error);
  }
  return status;
}
