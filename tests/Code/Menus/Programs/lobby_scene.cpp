// Network play through the menus on 127.0.0.1, two copies of the game each on
// a virtual X screen of its own: this one hosts a new game of the first
// sample scenario, then starts the other, which joins it through the
// protocol, multiplayer and session menus. Both meet in the lobby, each
// takes a race and sends a chat line that the other lists; the host starts,
// then the joining player, and both reach the strategic map of the game.
// Each screen's picture is saved and compared with a screenshot.
// Run by run-on-xvfb.sh:
//   lobby_scene <installation EXE folder> <work folder> <run-on-xvfb.sh>
//   lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> guest <port>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuNewSkirmishMulti.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Screens/CMenuSession.h"
#include "Menus/Start/CGameMenus.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/StrategicScreens.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::EditText;
using zvmenus::LobbyOfTwo;
using zvmenus::ShootAndClick;
using zvmenus::Shown;
using zvtest::LoopScript;

struct Role
{
  bool host = true;
  std::string address;
  std::string name;
  std::string chat;
};

// Types the text into the menu's box once, then waits until the box shows
// it on screen.
template <class Menu>
LoopScript::Step Typed(CMenuScene& scene, LoopScript& script, std::uint32_t state, const char* control,
                       std::string text)
{
  return [&scene, &script, state, control, text, typedAt = -1]() mutable
  {
    Menu* menu = Shown<Menu>(state);
    const int age = static_cast<int>(script.StepAge());
    if (menu == nullptr || !CMenuScene::Presented() || age < 300)
      return false;
    if (EditText(menu, control) == text)
      return true;
    if (typedAt < 0 || age - typedAt > 3000)
    {
      scene.TypeInto(menu, control, text.c_str());
      typedAt = age;
    }
    return false;
  };
}

bool HasChat(CMenuLobby* lobby, const std::string& text)
{
  for (const CMenuLobby::ChatLine& line : lobby->GetChat())
    if (line.text == text)
      return true;
  return false;
}

// The strategic map of the game the menus started.
CStratInterf* StrategicMap()
{
  CPhaseGame* phase = zvmenus::GamePhase();
  if (phase == nullptr || CKelmora::GetInstance().GetMenuPhase() != nullptr)
    return nullptr;
  return dynamic_cast<CStratInterf*>(phase->GetCurrentScreen());
}

void AddMenuSteps(CMenuScene& scene, LoopScript& script, const Role& role)
{
  script.Add("the main menu, multiplayer",
             ShootAndClick<CMenuBase>(scene, script, 2, "main-menu", "BTN_MULTI"));
  script.Add("the protocol menu: the address typed",
             Typed<CMenuProtocol>(scene, script, 17, "EDIT_ADDRESS", role.address));
  script.Add("the protocol menu, continue",
             ShootAndClick<CMenuProtocol>(scene, script, 17, "protocol", "BTN_CONTINUE"));
  if (role.host)
  {
    script.Add("the multiplayer menu, host", ShootAndClick<CMenuBase>(scene, script, 6, "multi", "BTN_HOST"));
    script.Add("the hosting menu: the player's name",
               Typed<CMenuNewSkirmishMulti>(scene, script, 8, "EDIT_NAME", role.name));
    script.Add("the hosting menu, the first sample scenario",
               ShootAndClick<CMenuNewSkirmishMulti>(scene, script, 8, "host", "BTN_LOAD"));
    return;
  }
  script.Add("the multiplayer menu, join", ShootAndClick<CMenuBase>(scene, script, 6, "multi", "BTN_JOIN"));
  script.Add("the session menu: the player's name",
             Typed<CMenuSession>(scene, script, 18, "EDIT_PLAYERNAME", role.name));
  script.Add("the session menu: the host's session found, joined",
             [&scene, &script, refreshedAt = 0]() mutable
             {
               CMenuSession* menu = Shown<CMenuSession>(18);
               const int age = static_cast<int>(script.StepAge());
               if (menu == nullptr || !CMenuScene::Presented())
                 return false;
               if (menu->GetSessionCount() == 0)
               {
                 if (age - refreshedAt > 1000)
                 {
                   scene.Click(menu, "BTN_REFRESH");
                   refreshedAt = age;
                 }
                 return false;
               }
               if (script.StepAge() < 300)
                 return false;
               scene.Shoot("sessions");
               scene.ExpectNoBlackBox("sessions");
               scene.Click(menu, "BTN_JOIN_GAME");
               return true;
             });
}

void AddLobbySteps(CMenuScene& scene, LoopScript& script, const Role& role, const std::string& otherChat)
{
  script.Add("the lobby: both players in it, a chat line sent",
             [&scene, &script, role, sentAt = -1]() mutable
             {
               CMenuLobby* lobby = LobbyOfTwo();
               const int age = static_cast<int>(script.StepAge());
               if (lobby == nullptr || !CMenuScene::Presented() || age < 300)
                 return false;
               if (HasChat(lobby, role.chat))
                 return true;
               if (sentAt < 0 || age - sentAt > 5000)
               {
                 scene.TypeInto(lobby, "EDIT_CHAT", role.chat.c_str());
                 CMenuScene::PressKey(SDLK_RETURN);
                 sentAt = age;
               }
               return false;
             });
  script.Add("the lobby: the other's chat line listed, each holding a race",
             [&scene, &script, otherChat]
             {
               CMenuLobby* lobby = LobbyOfTwo();
               if (lobby == nullptr || !HasChat(lobby, otherChat) || !CMenuScene::Presented() ||
                   script.StepAge() < 500)
                 return false;
               std::vector<int> races;
               for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
                 if (!slot.free && slot.client != 0)
                   races.push_back(CMenuLobby::LobbyIndexOf(slot.race));
               if (races.size() < 2 || races[0] == races[1])
                 return false;
               scene.Shoot("lobby");
               scene.ExpectNoBlackBox("lobby");
               return true;
             });
  script.Add("the lobby, start",
             [&scene]
             {
               CMenuLobby* lobby = Shown<CMenuLobby>(21);
               auto* ok = lobby != nullptr && lobby->GetDialog() != nullptr
                              ? dynamic_cast<CButtonInterf*>(lobby->GetDialog()->FindControl("BTN_OK"))
                              : nullptr;
               if (ok == nullptr || ok->GetState() == IS_DISABLED)
                 return false;
               scene.Click(lobby, "BTN_OK");
               return true;
             });
  script.Add("the strategic map of the game",
             [&scene, &script]
             {
               if (StrategicMap() == nullptr || !CMenuScene::Presented() || script.StepAge() < 1500)
                 return false;
               return scene.Shoot("game");
             });
}
}

int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr, "usage: lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> [guest <port>]\n");
    return 2;
  }
  const bool guest = argc >= 6 && std::string(argv[4]) == "guest";
  const int port = guest ? std::atoi(argv[5]) : 20000 + static_cast<int>(getpid() % 20000);
  Role role{!guest, "127.0.0.1:" + std::to_string(port), guest ? "Brisa" : "Edda",
            guest ? "Hello from Brisa" : "Well met"};
  const std::string work = std::string(argv[2]) + (guest ? "/guest" : "/host");
  std::filesystem::create_directories(work);
  CMenuScene scene(argv[1], work, guest ? "lobby-guest-" : "lobby-host-");
  CGameMenus::Install();
  std::string gaveUp;
  pid_t other = -1;
  int otherStatus = -1;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallStrategicScreens();
        CKelmora::GetInstance().SetQuitConfirm(false);
        LoopScript script;
        AddMenuSteps(scene, script, role);
        if (role.host)
          script.Add("the hosting lobby: the server runs, the other player is started",
                     [&]
                     {
                       CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                       if (Shown<CMenuLobby>(21) == nullptr || network == nullptr || !network->HasServer())
                         return false;
                       other = zvmenus::StartProcess(
                           {argv[3], argv[0], argv[1], argv[2], argv[3], "guest", std::to_string(port)});
                       return other > 0;
                     });
        AddLobbySteps(scene, script, role, guest ? "Well met" : "Hello from Brisa");
        zvmenus::AddTwoRunEndSteps(script, role.host, other, otherStatus);
        gaveUp = script.Run(shell, 120000);
        return 0;
      },
      scene.GetExe());
  zvmenus::CheckOtherRun(scene, role.host, other, otherStatus);
  return scene.Finish(code, gaveUp);
}
