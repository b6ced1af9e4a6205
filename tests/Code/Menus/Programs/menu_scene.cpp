// The game from the main menu to a started skirmish on a virtual X screen,
// clicked through as a player would: main menu, single play, new skirmish
// with the first sample scenario, its race, the lord with another
// difficulty and a typed name; continuing starts the server thread of the
// scenario, enters the session under that name, and the client takes the
// game once the server has answered the lobby's questions. Each screen's
// picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:  menu_scene <installation EXE folder> <work folder>
#include "App/Network/CKelNetwork.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuRace.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Menus/Start/CGameMenus.h"
#include "ScreenShots.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string g_work;
std::vector<std::string> g_failures;
std::vector<std::string> g_shots;

bool Presented()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display && display->PendingPresents() == 0;
}

bool Shoot(const std::string& name)
{
  const bool saved = zvtest::SavePicture(g_work + "/" + name + ".bmp") &&
                     zvtest::TakeScreenDump(g_work + "/" + name + ".xwd");
  if (!saved)
    g_failures.push_back("no picture of " + name);
  g_shots.push_back(name);
  return saved;
}

CMenuScreens* Screens()
{
  auto* menus = dynamic_cast<CGameMenus*>(CKelmora::GetInstance().GetMenuPhase());
  return menus != nullptr ? &menus->GetScreens() : nullptr;
}

// The menu now shown when it is of the class and the phase is in the state.
template <class Menu> Menu* Shown(std::uint32_t state)
{
  CMenuScreens* screens = Screens();
  if (screens == nullptr || screens->Phase().GetState() != state)
    return nullptr;
  return dynamic_cast<Menu*>(screens->GetCurrentScreen());
}

// A left click in the middle of the named control of the menu.
void Click(CMenuBase* menu, const char* control)
{
  CInterface* found = menu->GetDialog() != nullptr ? menu->GetDialog()->FindControl(control) : nullptr;
  if (found == nullptr)
  {
    g_failures.push_back(std::string("no control ") + control);
    return;
  }
  const RECT& r = found->GetRect();
  const int x = (r.left + r.right) / 2;
  const int y = (r.top + r.bottom) / 2;
  zvtest::PushMouseMove(x, y);
  zvtest::PushMouseButton(true, x, y);
  zvtest::PushMouseButton(false, x, y);
}

// Once the menu of the class stands in the state and is on screen: its
// picture, then a click on the control.
template <class Menu>
zvtest::LoopScript::Step ShootAndClick(zvtest::LoopScript& script, std::uint32_t state, const char* shot,
                                       const char* control)
{
  return [&script, state, shot, control]
  {
    Menu* menu = Shown<Menu>(state);
    if (menu == nullptr || !Presented() || script.StepAge() < 300)
      return false;
    Shoot(shot);
    Click(menu, control);
    return true;
  };
}

// The installation's settings with the scenario database and the saved
// games in the work folder, so that the run changes nothing of the build.
std::string PrepareSettings(const std::string& exeFolder)
{
  const fs::path exe = fs::path(g_work) / "EXE";
  fs::create_directories(exe);
  fs::create_directories(fs::path(g_work) / "Scenarios");
  fs::create_directories(fs::path(g_work) / "Savegame");
  std::ifstream in(fs::path(exeFolder) / "Zorvath.ini");
  std::ofstream out(exe / "Zorvath.ini");
  std::string line;
  while (std::getline(in, line))
  {
    if (line.rfind("scenarios=", 0) == 0)
      line = "scenarios=" + (fs::path(g_work) / "Scenarios").string();
    else if (line.rfind("savegame=", 0) == 0)
      line = "savegame=" + (fs::path(g_work) / "Savegame").string();
    out << line << "\n";
  }
  std::ofstream(exe / "Zorvath.log").close();
  return exe.string() + "/";
}
}

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: menu_scene <EXE folder> <work folder>\n");
    return 2;
  }
  g_work = argv[2];
  fs::create_directories(g_work);
  const std::string exe = PrepareSettings(argv[1]);
  CGameMenus::Install();
  std::string gaveUp;
  std::string typed;
  bool sawWait = false;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        zvtest::LoopScript script;
        script.Add("the main menu, single play",
                   ShootAndClick<CMenuBase>(script, 2, "main-menu", "BTN_SINGLE"));
        script.Add("the single-play menu, new skirmish",
                   ShootAndClick<CMenuBase>(script, 4, "single-menu", "BTN_NEW_SKIRMISH"));
        script.Add("the new skirmish, the first sample scenario",
                   ShootAndClick<CMenuBase>(script, 8, "new-skirmish", "BTN_LOAD"));
        script.Add("the race, once the turntable stands",
                   [&]
                   {
                     CMenuRace* race = Shown<CMenuRace>(10);
                     if (race == nullptr || !race->GetTurntable().IsShowingRace() || !Presented() ||
                         script.StepAge() < 300)
                       return false;
                     Shoot("race");
                     Click(race, "BTN_CONTINUE");
                     return true;
                   });
        int difficulty = -1;
        script.Add("the lord: another difficulty",
                   [&]
                   {
                     CMenuLord* lord = Shown<CMenuLord>(21);
                     if (lord == nullptr || !Presented() || script.StepAge() < 300)
                       return false;
                     Shoot("lord");
                     difficulty = lord->GetChoice().GetDifficulty();
                     Click(lord, "BTN_DIFF");
                     return true;
                   });
        script.Add("the lord: a typed name",
                   [&]
                   {
                     CMenuLord* lord = Shown<CMenuLord>(21);
                     if (lord == nullptr || lord->GetChoice().GetDifficulty() == difficulty)
                       return false;
                     if (script.IsStepStart())
                     {
                       Click(lord, "EDIT_LORD_NAME");
                       for (int i = 0; i < 16; ++i)
                       {
                         zvtest::PushKey(true, SDLK_BACKSPACE);
                         zvtest::PushKey(false, SDLK_BACKSPACE);
                       }
                       zvtest::PushText("Edda");
                     }
                     auto* name =
                         dynamic_cast<CEditBoxInterf*>(lord->GetDialog()->FindControl("EDIT_LORD_NAME"));
                     if (name == nullptr || std::string(name->GetText()).find("Edda") == std::string::npos ||
                         script.StepAge() < 300 || !Presented())
                       return false;
                     typed = name->GetText();
                     Shoot("lord-named");
                     Click(lord, "BTN_CONTINUE");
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
                       Shoot("waiting");
                     }
                     CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                     CKelClient* client = network != nullptr ? network->GetClient() : nullptr;
                     return CKelmora::GetInstance().GetMenuPhase() == nullptr && client != nullptr &&
                            client->GetDataCache() != nullptr && client->GetDataCache()->GetObjectCount() > 0;
                   });
        script.Add("the game's first screen",
                   [&]
                   {
                     if (script.StepAge() < 1500 || !Presented())
                       return false;
                     return Shoot("game");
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
      exe);
  int status = code == 0 ? 0 : 1;
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "the step '%s' did not happen\n", gaveUp.c_str());
    status = 1;
  }
  for (const std::string& failure : g_failures)
    std::fprintf(stderr, "%s\n", failure.c_str());
  status |= g_failures.empty() ? 0 : 1;
  const char* screens = std::getenv("ZV_SCREEN_DIR");
  for (const std::string& name : g_shots)
  {
    const std::string picture = g_work + "/" + name + ".bmp";
    if (!fs::exists(picture))
      continue;
    if (zvtest::CompareScreenDump(g_work + "/" + name + ".xwd", picture) != 0)
    {
      std::fprintf(stderr, "the screen of %s differs from its picture\n", name.c_str());
      status = 1;
    }
    if (screens)
    {
      fs::create_directories(screens);
      fs::copy_file(picture, std::string(screens) + "/menus-" + name + ".bmp",
                    fs::copy_options::overwrite_existing);
    }
  }
  return status;
}
