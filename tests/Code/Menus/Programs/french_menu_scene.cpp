// The menus of a game set to French on a virtual X screen, clicked as a
// player would: the main menu, the single-play menu and the new skirmish,
// each button showing its French words. Each screen's picture is saved and
// compared with a screenshot.
// Run by run-on-xvfb.sh:  french_menu_scene <installation EXE folder> <work folder>
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Start/CGameMenus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// The copied settings with the language set to French.
bool SetFrench(const std::string& exeFolder)
{
  const std::string path = exeFolder + "Zorvath.ini";
  std::ifstream in(path);
  std::ostringstream out;
  std::string line;
  bool set = false;
  while (std::getline(in, line))
  {
    if (line.rfind("Language=", 0) == 0)
    {
      line = "Language=1";
      set = true;
    }
    out << line << "\n";
  }
  in.close();
  std::ofstream(path) << out.str();
  return set;
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: french_menu_scene <EXE folder> <work folder>\n");
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  zvmenus::CMenuScene scene(argv[1], argv[2], "french-");
  if (!SetFrench(scene.GetExe()))
  {
    std::fprintf(stderr, "the settings have no Language key\n");
    return 1;
  }
  CGameMenus::Install();
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        if (CKelmora::GetInstance().GetSettings().GetLanguage() != CKelSettings::FRENCH)
          scene.Fail("the game does not run in French");
        zvtest::LoopScript script;
        script.Add("the main menu, single play",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_SINGLE"));
        script.Add("the single-play menu, new skirmish",
                   zvmenus::ShootAndClick<CMenuBase>(scene, script, 4, "single-menu", "BTN_NEW_SKIRMISH"));
        script.Add("the new skirmish",
                   [&]
                   {
                     if (zvmenus::Shown<CMenuBase>(8) == nullptr || !zvmenus::CMenuScene::Presented() ||
                         script.StepAge() < 300)
                       return false;
                     return scene.Shoot("new-skirmish");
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
  return scene.Finish(code, gaveUp);
}
