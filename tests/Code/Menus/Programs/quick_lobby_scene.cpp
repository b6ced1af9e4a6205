// Two copies of the game launched by a network lobby on 127.0.0.1, each on a
// virtual X screen of its own: this one is asked to host; it shows no main
// menu but the lobby's scenario choice, with the session's and the player's
// names the lobby gave, and goes on to the hosting lobby; then it starts the
// other copy, asked to join, which shows no menu before the joining lobby.
// Both players meet in the lobby. Each screen's picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   quick_lobby_scene <installation EXE folder> <work folder> <run-on-xvfb.sh>
//   quick_lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> guest <port>
#include "App/Network/CKelNetwork.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/InterfaceState.h"
#include "Interface/Overlays/CCursor.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuLobbyJoin.h"
#include "Menus/Screens/CMenuNewSkirmishMultiLobby.h"
#include "Menus/Screens/CMenuQuickLobby.h"
#include "Menus/Start/CGameMenus.h"
#include "Network2/Tcp/Lobby/CKyNetFactoryDPlay.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::Shown;
using zvtest::LoopScript;

constexpr const char* kQuickLobbySession = "Vale Moot";
constexpr const char* kQuickLobbyHost = "Edda";
constexpr const char* kQuickLobbyGuest = "Brisa";

// The launch a lobby gives with its switches; null (with the reason) when
// they cannot be used.
DPLobbySession* LobbyLaunch(const std::vector<std::string>& switches)
{
  std::vector<const char*> argv{"zorvath"};
  for (const std::string& entry : switches)
    argv.push_back(entry.c_str());
  DPLobbySession* lobby = nullptr;
  if (!CKyNetFactoryDPlay::GetLobbySession(&lobby, static_cast<int>(argv.size()), argv.data(),
                                           CKelNetwork::GetAppGuid()) ||
      lobby == nullptr)
  {
    std::fprintf(stderr, "the lobby's switches were refused\n");
    return nullptr;
  }
  return lobby;
}

// A menu other than the quick lobby and the lobby was shown.
bool ShowsOtherMenu()
{
  CMenuScreens* screens = zvmenus::Screens();
  auto* menu = screens != nullptr ? dynamic_cast<CMenuBase*>(screens->GetCurrentScreen()) : nullptr;
  return menu != nullptr && dynamic_cast<CMenuQuickLobby*>(menu) == nullptr &&
         dynamic_cast<CMenuLobby*>(menu) == nullptr &&
         dynamic_cast<CMenuNewSkirmishMultiLobby*>(menu) == nullptr;
}

void AddHostSteps(CMenuScene& scene, LoopScript& script)
{
  script.Add("the lobby's scenario choice with its names, the first sample scenario",
             [&scene, &script]
             {
               if (ShowsOtherMenu())
                 scene.Fail("a menu showed before the lobby's scenario choice");
               auto* menu = Shown<CMenuNewSkirmishMultiLobby>(8);
               if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
                 return false;
               auto* game = dynamic_cast<CEditBoxInterf*>(menu->GetDialog()->FindControl("EDIT_GAME"));
               if (zvmenus::EditText(menu, "EDIT_GAME") != kQuickLobbySession || game == nullptr ||
                   game->GetState() != IS_DISABLED)
                 scene.Fail("the game's name is not the lobby's session, fixed");
               if (zvmenus::EditText(menu, "EDIT_NAME") != kQuickLobbyHost)
                 scene.Fail("the player's name is not the lobby's");
               scene.Shoot("scenario");
               scene.Click(menu, "BTN_LOAD");
               return true;
             });
}

void AddLobbyStep(CMenuScene& scene, LoopScript& script, bool host)
{
  script.Add("both players in the lobby",
             [&scene, &script, host]
             {
               if (ShowsOtherMenu())
                 scene.Fail("a menu showed before the lobby");
               CMenuLobby* lobby = zvmenus::LobbyOfTwo();
               if (lobby == nullptr || !CMenuScene::Presented() || script.StepAge() < 500)
                 return false;
               if (!host && dynamic_cast<CMenuLobbyJoin*>(lobby) == nullptr)
                 scene.Fail("the joining player is not in the joining lobby");
               return scene.Shoot("lobby");
             });
}
}

int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr,
                 "usage: quick_lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> [guest <port>]\n");
    return 2;
  }
  const bool guest = argc >= 6 && std::string(argv[4]) == "guest";
  const int port = guest ? std::atoi(argv[5]) : zvmenus::ReserveScenePorts(1);
  if (port < 0)
  {
    std::fprintf(stderr, "no free port to host the scene's games on\n");
    return 1;
  }
  const std::string address = "127.0.0.1:" + std::to_string(port);
  const std::string work = std::string(argv[2]) + (guest ? "/guest" : "/host");
  std::filesystem::create_directories(work);
  CMenuScene scene(argv[1], work, guest ? "quick-lobby-guest-" : "quick-lobby-host-");
  DPLobbySession* lobby =
      guest ? LobbyLaunch({"-LOBBYJOIN=" + address, std::string("-LOBBYPLAYER=") + kQuickLobbyGuest})
            : LobbyLaunch({"-LOBBYHOST=" + address, std::string("-LOBBYSESSION=") + kQuickLobbySession,
                           std::string("-LOBBYPLAYER=") + kQuickLobbyHost});
  if (lobby == nullptr)
    return 1;
  CGameMenus::Install();
  std::string gaveUp;
  pid_t other = -1;
  int otherStatus = -1;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        CKelmora::GetInstance().SetQuitConfirm(false);
        LoopScript script;
        if (!guest)
        {
          AddHostSteps(scene, script);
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
        }
        AddLobbyStep(scene, script, !guest);
        zvmenus::AddTwoRunEndSteps(script, !guest, other, otherStatus);
        gaveUp = script.Run(shell, 120000);
        return 0;
      },
      scene.GetExe(), lobby);
  zvmenus::CheckOtherRun(scene, !guest, other, otherStatus);
  return scene.Finish(code, gaveUp);
}
