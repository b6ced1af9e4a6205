// Network play through the menus on 127.0.0.1, copies of the game each on a
// virtual X screen of its own: this one hosts a new game of the first
// sample scenario with a password, then starts the other, which joins it
// through the protocol, multiplayer and session menus with that password.
// Both meet in the lobby, each takes a race and sends a chat line that the
// other lists; the host starts, then the joining player, and both reach the
// strategic map of the game. The host walks a stack and ends its turn; the
// guest reads whose turn it was, walks and ends its own; the host reads
// that line in turn. Then the guest's game is killed: the host lists the
// leave line. A new copy of the guest joins again, its lobby asks for its
// own realm, and it enters the running game. The guest leaves for the main
// menu, the host lists the leave and leaves too, and each starts a
// single-play game from its main menu. Each screen's picture is saved and
// compared with a screenshot. Run by run-on-xvfb.sh:
//   lobby_scene <installation EXE folder> <work folder> <run-on-xvfb.sh>
//   lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> guest|rejoin <port>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Phases/StackRoster.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "Base/CKelmoraID.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuNewSkirmishMulti.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Screens/CMenuSession.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CStackMovePath.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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
  // A second copy of the guest, joining the running game.
  bool rejoin = false;
  std::string address;
  std::string name;
  std::string chat;
  std::string password = "ember";
};

constexpr const char* kHostName = "Edda";
constexpr const char* kGuestName = "Brisa";

// The game's line of the interface text with the player's name.
std::string PlayerLine(const char* textId, const char* name)
{
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, "%PLAYER%", name);
  return text.c_str();
}

CKelClient* Client()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  return network != nullptr ? network->GetClient() : nullptr;
}

// How often the client's chat history holds the line.
int ChatCount(const std::string& line)
{
  int count = 0;
  if (CKelClient* client = Client())
    for (const ChatLine& chat : client->GetChatHistory())
      count += line == chat.text.c_str() ? 1 : 0;
  return count;
}

// Walks one of the player's stacks a cell or two, along the path its own
// copy of the map finds, as the map view does; false when none can go.
bool WalkAStack(CPhaseGame* phase)
{
  const std::optional<CKelmoraID> stack = phase->GetStackRoster().Next(nullptr);
  const CKelStack* found = stack ? FindObjectAs<CKelStack>(phase->GetObjectMap(), &*stack) : nullptr;
  if (found == nullptr || found->GetPosition() == nullptr)
    return false;
  const MapPosition from = *found->GetPosition();
  const MapPosition targets[] = {{from.x + 2, from.y}, {from.x - 2, from.y}, {from.x, from.y + 2},
                                 {from.x, from.y - 2}, {from.x + 1, from.y}, {from.x - 1, from.y}};
  for (const MapPosition& target : targets)
  {
    CStackMovePath search(phase->GetObjectMap(), *stack, target, false, true, false);
    CStackMovePath::Points all;
    search.GetPoints(&all, true);
    if (all.empty())
      continue;
    ky_vector<CPathPoint> path;
    for (const CPathPoint& point : all)
      path.push_back(point);
    return phase->MoveStack(*stack, POINT{all.front().x, all.front().y}, POINT{target.x, target.y}, path);
  }
  return false;
}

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
    script.Add("the hosting menu: the password",
               Typed<CMenuNewSkirmishMulti>(scene, script, 8, "EDIT_PASSWORD", role.password));
    script.Add("the hosting menu, the first sample scenario",
               ShootAndClick<CMenuNewSkirmishMulti>(scene, script, 8, "host", "BTN_LOAD"));
    return;
  }
  script.Add("the multiplayer menu, join", ShootAndClick<CMenuBase>(scene, script, 6, "multi", "BTN_JOIN"));
  script.Add("the session menu: the player's name",
             Typed<CMenuSession>(scene, script, 18, "EDIT_PLAYERNAME", role.name));
  script.Add("the session menu: the password",
             Typed<CMenuSession>(scene, script, 18, "EDIT_PASSWORD", role.password));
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

namespace
{
// The player's turn: one of its stacks walks, then the turn ends once the
// walk has been played.
void AddTurnSteps(CMenuScene& scene, LoopScript& script, const std::string& shot,
                  const std::string& announced)
{
  script.Add(shot + ": the player's turn, the other's announced",
             [&scene, &script, shot, announced]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               CStratInterf* map = StrategicMap();
               if (phase == nullptr || map == nullptr || !phase->IsMyTurn() || map->IsMapLocked() ||
                   (!announced.empty() && ChatCount(announced) == 0) || !CMenuScene::Presented() ||
                   script.StepAge() < 1000)
                 return false;
               scene.Shoot(shot);
               if (!WalkAStack(phase))
                 scene.Fail(shot + ": no stack could walk");
               return true;
             });
  script.Add(shot + ": the walk played, the turn ends",
             [&script]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               if (phase == nullptr || script.StepAge() < 2000)
                 return false;
               phase->EndTurn();
               return true;
             });
}

// The guest's pid, kept in the work folder for the host to end it.
std::string PidFile(const std::string& root)
{
  return root + "/guest.pid";
}

void AddHostGameSteps(CMenuScene& scene, LoopScript& script, const std::string& root,
                      const std::vector<std::string>& rejoin, pid_t& other)
{
  AddTurnSteps(scene, script, "host-turn", "");
  const std::string guestTurn = PlayerLine("X006TA0019", kGuestName);
  script.Add("the guest's turn is announced, the host's comes back",
             [&scene, &script, guestTurn]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               if (phase == nullptr || !phase->IsMyTurn() || ChatCount(guestTurn) == 0 ||
                   !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               return scene.Shoot("host-second-turn");
             });
  const std::string left = PlayerLine("X006TA0002", kGuestName);
  script.Add("the guest's game is killed; the host lists the leave line",
             [&scene, &script, root, left, &other]
             {
               if (script.IsStepStart())
               {
                 std::ifstream in(PidFile(root));
                 pid_t guest = 0;
                 if (!(in >> guest) || guest <= 0 || kill(guest, SIGKILL) != 0)
                   scene.Fail("the guest's game could not be killed");
               }
               if (ChatCount(left) == 0 || !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               // The killed run's wrapper ends with it.
               int status = 0;
               waitpid(other, &status, 0);
               other = -1;
               return scene.Shoot("guest-left");
             });
  const std::string joined = PlayerLine("X005TA0532", kGuestName);
  script.Add("a new copy of the guest joins the running game again",
             [&scene, &script, rejoin, joined, &other]
             {
               if (script.IsStepStart())
                 other = zvmenus::StartProcess(rejoin);
               // Its first start was announced already.
               if (ChatCount(joined) < 2 || !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               return scene.Shoot("guest-back");
             });
  script.Add("the guest leaves for its menus",
             [&script, left] { return ChatCount(left) >= 2 && script.StepAge() >= 500; });
}

void AddGuestGameSteps(CMenuScene& scene, LoopScript& script)
{
  AddTurnSteps(scene, script, "guest-turn", "");
  const std::string hostTurn = PlayerLine("X006TA0019", kHostName);
  script.Add("waiting, the guest reads that the host moves",
             [&scene, &script, hostTurn]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               if (phase == nullptr || phase->IsMyTurn() || ChatCount(hostTurn) == 0 ||
                   !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               return scene.Shoot("guest-waiting");
             });
  script.Add("the guest plays on until its game is killed", [] { return false; });
}

void AddRejoinSteps(CMenuScene& scene, LoopScript& script)
{
  script.Add("the lobby asks for the guest's own realm; start",
             [&scene, &script]
             {
               CMenuLobby* lobby = Shown<CMenuLobby>(21);
               auto* ok = lobby != nullptr && lobby->GetDialog() != nullptr
                              ? dynamic_cast<CButtonInterf*>(lobby->GetDialog()->FindControl("BTN_OK"))
                              : nullptr;
               if (ok == nullptr || ok->GetState() == IS_DISABLED || !CMenuScene::Presented() ||
                   script.StepAge() < 1000)
                 return false;
               int own = -1;
               for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
                 if (slot.name == kGuestName)
                   own = CMenuLobby::LobbyIndexOf(slot.race);
               if (own < 0 || lobby->GetRaceIndex() != own)
                 return false;
               scene.Shoot("lobby");
               scene.Click(lobby, "BTN_OK");
               return true;
             });
  script.Add("the running game, the guest back in it",
             [&scene, &script]
             {
               if (StrategicMap() == nullptr || !CMenuScene::Presented() || script.StepAge() < 2000)
                 return false;
               return scene.Shoot("game");
             });
}
}

int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr,
                 "usage: lobby_scene <EXE folder> <work folder> <run-on-xvfb.sh> [guest|rejoin <port>]\n");
    return 2;
  }
  const std::string kind = argc >= 6 ? argv[4] : "host";
  const bool guest = kind == "guest" || kind == "rejoin";
  const int port = guest ? std::atoi(argv[5]) : 20000 + static_cast<int>(getpid() % 20000);
  Role role{!guest, kind == "rejoin", "127.0.0.1:" + std::to_string(port), guest ? kGuestName : kHostName,
            guest ? "Hello from Brisa" : "Well met"};
  const std::string root = argv[2];
  const std::string work = root + "/" + kind;
  std::filesystem::create_directories(work);
  CMenuScene scene(argv[1], work, "lobby-" + kind + "-");
  if (kind == "guest")
    std::ofstream(PidFile(root)) << getpid() << "\n";
  CGameMenus::Install();
  std::string gaveUp;
  pid_t other = -1;
  int otherStatus = -1;
  const std::vector<std::string> rejoin{
      argv[3], argv[0], argv[1], argv[2], argv[3], "rejoin", std::to_string(port)};
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic});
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
        if (role.rejoin)
          AddRejoinSteps(scene, script);
        else
          AddLobbySteps(scene, script, role, guest ? "Well met" : "Hello from Brisa");
        if (role.host)
          AddHostGameSteps(scene, script, root, rejoin, other);
        else if (!role.rejoin)
          AddGuestGameSteps(scene, script);
        zvmenus::AddBackToMainMenuSteps(scene, script, "back-");
        zvmenus::AddSingleSkirmishSteps(scene, script, "back-");
        zvmenus::AddTwoRunEndSteps(script, role.host, other, otherStatus);
        gaveUp = script.Run(shell, 120000);
        return 0;
      },
      scene.GetExe());
  zvmenus::CheckOtherRun(scene, role.host, other, otherStatus);
  return scene.Finish(code, gaveUp);
}
