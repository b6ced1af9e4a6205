// Network play through the menus on 127.0.0.1, copies of the game each on a
// virtual X screen of its own: this one hosts a new game of the first
// sample scenario with a password, then starts the other, which joins it
// through the protocol, multiplayer and session menus with that password.
// Both meet in the lobby, each takes a race and sends a chat line that the
// other lists, and the host's lobby lists the guest's coming; the host
// starts and plays two turns alone while the guest stays in the lobby, each
// end of turn naming the guest that waits there; then the guest starts and
// comes into the running game, and both reach its strategic map. The host
// walks a stack and ends its turn; the guest reads whose turn it was, in
// one line, walks and ends its own; the host reads that line in turn, once. Each finds the other's stack
// moved on its own map and shows it. Then the guest's game is killed: the host lists the leave line. A new
// copy of the guest joins again, its lobby asks for its own realm, and it enters the running game waiting for
// the host; the host ends its turn, and the guest plays on until a computer player's stack has moved on its
// map. The guest leaves for the main menu, the host lists the leave and leaves too, and each starts a
// single-play game from its main menu. Each screen's picture is saved and compared with a screenshot. Run by
// run-on-xvfb.sh:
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
#include "Engine/Map/CIsoEngine.h"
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
#include "NetScene.h"
#include "Popups/Install/InstallScreens.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using zvmenus::ChatCount;
using zvmenus::CMenuScene;
using zvmenus::NetRole;
using zvmenus::PlayerLine;
using zvmenus::Shown;
using zvmenus::StrategicMap;
using zvmenus::WalkAStack;
using zvtest::LoopScript;

constexpr const char* kHostName = "Edda";
constexpr const char* kGuestName = "Brisa";
// The guest stays in the lobby while the host plays its first two turns.
constexpr int kGuestStartTurn = 3;
// The one line of a turn change.
constexpr const char* kTurnText = "X005TA0085";

// The other side's stacks as this player's map showed them when the game
// began (for a player coming back: the computer players' as it came back).
struct Watch
{
  std::string other;
  std::map<CKelmoraID, MapPosition> start;
};

// Where the stacks stand whose owner's name passes the test, in this
// player's own copy of the map.
using StackPlaces = std::map<CKelmoraID, MapPosition>;
StackPlaces PlacesOf(const std::function<bool(const std::string&)>& owner)
{
  StackPlaces places;
  CPhaseGame* phase = zvmenus::GamePhase();
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
    return places;
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    const CKelPlayer* player =
        stack != nullptr ? FindObjectAs<CKelPlayer>(map, stack->GetOwnerId()) : nullptr;
    if (player != nullptr && stack->GetPosition() != nullptr &&
        owner(player->GetName() ? player->GetName() : ""))
      places[id] = *stack->GetPosition();
  }
  return places;
}

StackPlaces PlacesOfPlayer(const std::string& name)
{
  return PlacesOf([name](const std::string& owner) { return owner == name; });
}

// How many stacks each player owns in this player's copy of the map, in
// one line: what a step that waits on a move reports.
std::string DescribeStacks()
{
  std::map<std::string, int> owners;
  PlacesOf(
      [&owners](const std::string& owner)
      {
        ++owners[owner];
        return false;
      });
  std::string text = owners.empty() ? "no stacks" : "stacks by owner:";
  for (const auto& [owner, count] : owners)
    text += " '" + owner + "' " + std::to_string(count);
  return text;
}

// The computer players' stacks: those of neither person.
StackPlaces PlacesOfComputers()
{
  return PlacesOf([](const std::string& owner) { return owner != kHostName && owner != kGuestName; });
}

// The new cell of a stack that stood elsewhere before, or none.
std::optional<MapPosition> MovedStack(const StackPlaces& before, const StackPlaces& now)
{
  for (const auto& [id, place] : now)
  {
    const auto was = before.find(id);
    if (was != before.end() && !(was->second == place))
      return place;
  }
  return std::nullopt;
}

// The stacks of the watched side: once one stands elsewhere in this
// player's copy of the map than when watching began, the map is centred on
// it and its picture taken. While waiting, the player's own turns are
// played when `playOwn` is set, so that the game goes on.
void AddMoveSeenSteps(CMenuScene& scene, LoopScript& script, Watch& watch, const std::string& shot,
                      const std::function<StackPlaces()>& watched, bool playOwn)
{
  script.Add(shot + ": the other's move shows on this player's map",
             [&scene, &script, &watch, shot, watched, playOwn, movedAt = -1, walkedAt = -1, reportedAt = -1,
              walker = CKelmoraID()]() mutable
             {
               zvmenus::ReportWaiting(scene, script, shot, DescribeStacks, reportedAt);
               CPhaseGame* phase = zvmenus::GamePhase();
               CStratInterf* map = StrategicMap();
               const int age = static_cast<int>(script.StepAge());
               if (phase == nullptr || map == nullptr)
                 return false;
               // Once the other players move, the next own turn is played again.
               if (walkedAt == -2 && !phase->IsMyTurn())
                 walkedAt = -1;
               if (playOwn && phase->IsMyTurn() && !map->IsMapLocked() && walkedAt == -1 && age > 1000)
               {
                 if (!WalkAStack(phase, &walker))
                   scene.Fail(shot + ": no stack could walk");
                 walkedAt = age;
               }
               // The turn ends once the walk has been played, however long
               // that takes.
               if (walkedAt >= 0 && !phase->IsObjectBusy(walker) && !map->IsMapLocked() && phase->IsMyTurn())
               {
                 phase->EndTurn();
                 walkedAt = -2;
               }
               const std::optional<MapPosition> moved = MovedStack(watch.start, watched());
               if (!moved)
                 return false;
               if (movedAt < 0)
               {
                 if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
                   engine->CenterOn(SIsoCell{moved->x, moved->y}, 0, 0);
                 movedAt = age;
               }
               if (age - movedAt < 1000 || !CMenuScene::Presented())
                 return false;
               return scene.Shoot(shot);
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
  const auto walker = std::make_shared<CKelmoraID>();
  script.Add(shot + ": the player's turn, the other's announced",
             [&scene, &script, shot, announced, walker]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               CStratInterf* map = StrategicMap();
               if (phase == nullptr || map == nullptr || !phase->IsMyTurn() || map->IsMapLocked() ||
                   (!announced.empty() && ChatCount(announced) == 0) || !CMenuScene::Presented() ||
                   script.StepAge() < 1000)
                 return false;
               scene.Shoot(shot);
               if (!WalkAStack(phase, walker.get()))
                 scene.Fail(shot + ": no stack could walk");
               return true;
             });
  script.Add(shot + ": the walk played, the turn ends",
             [walker]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               CStratInterf* map = StrategicMap();
               if (phase == nullptr || map == nullptr || phase->IsObjectBusy(*walker) || map->IsMapLocked())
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

// Written by the copy that joined again once it has noted where the
// computer players' stacks stand: the host ends its turn only then, so that
// no computer player can move before the guest watches.
std::string WatchingFile(const std::string& root)
{
  return root + "/rejoin-watching";
}

// The host's first two turns, the guest still in its lobby: each end of
// turn passes and names the guest that waits; then the guest comes in.
void AddHostAloneSteps(CMenuScene& scene, LoopScript& script, Watch& watch)
{
  const std::string waiting = PlayerLine("X006TA0080", kGuestName);
  script.Add("alone: the host ends its first two turns, each naming the guest in the lobby",
             [&scene, &script, waiting, ended = 0, endedAt = -1]() mutable
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               CStratInterf* map = StrategicMap();
               const int age = static_cast<int>(script.StepAge());
               if (phase == nullptr || map == nullptr || !phase->IsMyTurn() || map->IsMapLocked() ||
                   !CMenuScene::Presented() || age - endedAt < 1500)
                 return false;
               if (ChatCount(waiting) < ended)
                 return false;
               if (ended == 1)
                 scene.Shoot("host-waits-for-guest");
               if (ended == 2)
                 return true;
               phase->EndTurn();
               ++ended;
               endedAt = age;
               return false;
             });
  const std::string joined = PlayerLine("X005TA0532", kGuestName);
  script.Add("the guest comes into the running game",
             [&scene, &script, &watch, joined]
             {
               if (ChatCount(joined) == 0 || !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               // From now on its realm carries the guest's name.
               watch.start = PlacesOfPlayer(kGuestName);
               if (watch.start.empty())
                 scene.Fail("the host's map shows no stack of the guest: " + DescribeStacks());
               return scene.Shoot("host-guest-came");
             });
}

void AddHostGameSteps(CMenuScene& scene, LoopScript& script, Watch& watch, const std::string& root,
                      const std::vector<std::string>& rejoin, pid_t& other)
{
  AddTurnSteps(scene, script, "host-turn", "");
  const std::string guestTurn = PlayerLine(kTurnText, kGuestName);
  const std::string oldTurn = PlayerLine("X006TA0019", kGuestName);
  script.Add("the guest's turn is announced once, the host's comes back",
             [&scene, &script, guestTurn, oldTurn]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               if (phase == nullptr || !phase->IsMyTurn() || ChatCount(guestTurn) == 0 ||
                   !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               if (ChatCount(guestTurn) != 1 || ChatCount(oldTurn) != 0)
                 scene.Fail("the guest's one turn gave " + std::to_string(ChatCount(guestTurn)) + " and " +
                            std::to_string(ChatCount(oldTurn)) + " lines");
               return scene.Shoot("host-second-turn");
             });
  AddMoveSeenSteps(
      scene, script, watch, "host-sees-guest-move", [] { return PlacesOfPlayer(kGuestName); }, false);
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
  script.Add("the host's turn ends once the guest watches; the guest and the computer player move",
             [root]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               return std::filesystem::exists(WatchingFile(root)) && phase != nullptr && phase->IsMyTurn() &&
                      phase->EndTurn();
             });
  script.Add("the guest leaves for its menus",
             [&script, left] { return ChatCount(left) >= 2 && script.StepAge() >= 500; });
}

void AddGuestGameSteps(CMenuScene& scene, LoopScript& script, Watch& watch)
{
  AddTurnSteps(scene, script, "guest-turn", "");
  const std::string hostTurn = PlayerLine(kTurnText, kHostName);
  script.Add("waiting, the guest reads that the host moves, in one line",
             [&scene, &script, hostTurn]
             {
               CPhaseGame* phase = zvmenus::GamePhase();
               if (phase == nullptr || phase->IsMyTurn() || ChatCount(hostTurn) == 0 ||
                   !CMenuScene::Presented() || script.StepAge() < 1000)
                 return false;
               if (ChatCount(hostTurn) != 1)
                 scene.Fail("the host's one turn gave " + std::to_string(ChatCount(hostTurn)) + " lines");
               return scene.Shoot("guest-waiting");
             });
  AddMoveSeenSteps(
      scene, script, watch, "guest-sees-host-move", [] { return PlacesOfPlayer(kHostName); }, false);
  script.Add("the guest plays on until its game is killed", [] { return false; });
}

void AddRejoinSteps(CMenuScene& scene, LoopScript& script, Watch& watch, const std::string& root)
{
  script.Add("the lobby asks for the guest's own realm; start",
             [&scene, &script, reportedAt = -1]() mutable
             {
               zvmenus::ReportWaiting(
                   scene, script, "rejoin-lobby",
                   [] { return zvmenus::DescribeLobby(Shown<CMenuLobby>(21)); }, reportedAt);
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
  script.Add(
      "the running game, the guest back in it",
      [&scene, &script, &watch, root]
      {
        CStratInterf* map = StrategicMap();
        CPhaseGame* phase = zvmenus::GamePhase();
        if (map == nullptr || phase == nullptr)
          return false;
        // The computer players' stacks are noted as soon as this copy of the
        // map holds them; the host, told so, ends its turn.
        if (watch.start.empty())
        {
          watch.start = PlacesOfComputers();
          if (!watch.start.empty())
            std::ofstream(WatchingFile(root)) << "watching\n";
        }
        if (watch.start.empty() || !CMenuScene::Presented() || script.StepAge() < 2000)
          return false;
        // It waits as every guest does: its panel shows the lord whose
        // turn runs (the host's, or its own once the host has ended its
        // turn), never the empty waiting panel.
        const std::optional<CKelmoraID>& mover = map->GetPanelSubject();
        const CKelPlayer* player = mover ? FindObjectAs<CKelPlayer>(phase->GetObjectMap(), &*mover) : nullptr;
        if (!phase->IsMyTurn() && (map->GetInfoPanel() != CStratInterf::Panel::kTurn || player == nullptr))
          scene.Fail("the guest back in the game waits without a lord on its panel: panel " +
                     std::to_string(static_cast<int>(map->GetInfoPanel())));
        return scene.Shoot("game");
      });
  AddMoveSeenSteps(scene, script, watch, "computer-moved", PlacesOfComputers, true);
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
  const int port = guest ? std::atoi(argv[5]) : zvmenus::ReserveScenePorts(1);
  if (port < 0)
  {
    std::fprintf(stderr, "no free port to host the scene's games on\n");
    return 1;
  }
  // A second copy of the guest joins the running game again.
  const bool rejoining = kind == "rejoin";
  NetRole role{!guest,  "127.0.0.1:" + std::to_string(port),     guest ? kGuestName : kHostName,
               "ember", guest ? "Hello from Brisa" : "Well met", "",
               "",      kind == "guest" ? kGuestStartTurn : 0,   ""};
  const std::string root = argv[2];
  const std::string work = root + "/" + kind;
  std::filesystem::create_directories(work);
  CMenuScene scene(argv[1], work, "lobby-" + kind + "-");
  if (kind == "guest")
    std::ofstream(PidFile(root)) << getpid() << "\n";
  if (!guest)
    std::filesystem::remove(WatchingFile(root));
  CGameMenus::Install();
  std::string gaveUp;
  Watch watch{guest ? kHostName : kGuestName, {}};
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
        // The host's lobby lists the guest's coming.
        if (role.host)
          role.lobbyLine = PlayerLine("X006TA0086", kGuestName);
        zvmenus::AddNetMenuSteps(scene, script, role);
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
        if (rejoining)
          AddRejoinSteps(scene, script, watch, root);
        else
          zvmenus::AddNetLobbySteps(scene, script, role, guest ? "Well met" : "Hello from Brisa",
                                    [&watch]
                                    {
                                      // Noted as soon as the game's copy of the map is
                                      // there, before the other can have moved.
                                      if (watch.start.empty())
                                        watch.start = PlacesOfPlayer(watch.other);
                                    });
        if (role.host)
        {
          AddHostAloneSteps(scene, script, watch);
          AddHostGameSteps(scene, script, watch, root, rejoin, other);
        }
        else if (!rejoining)
          AddGuestGameSteps(scene, script, watch);
        zvmenus::AddBackToMainMenuSteps(scene, script, "back-");
        zvmenus::AddSingleSkirmishSteps(scene, script, "back-");
        zvmenus::AddTwoRunEndSteps(script, role.host, other, otherStatus);
        // A step may wait for the other copy's whole start (its game data
        // loaded, its menus clicked through): on a loaded machine that took
        // up to a minute and a half.
        gaveUp = script.Run(shell, 300000);
        return 0;
      },
      scene.GetExe());
  zvmenus::CheckOtherRun(scene, role.host, other, otherStatus);
  return scene.Finish(code, gaveUp);
}
