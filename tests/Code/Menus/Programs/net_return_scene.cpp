// Every way a network game goes back to the menus, played for real by
// copies of the game on 127.0.0.1, each on a virtual X screen of its own.
// This run hosts a game of the first sample scenario for each way of the
// table and starts a second copy that joins each through the menus; the
// ways, each from the game's map:
//   host-quits       the host saves the game, then leaves by its game
//                    menu's way back to the main menu; the guest's box says
//                    the connection is lost, its OK goes back;
//   host-loads       the host loads that saved game from its game menu; the
//                    saved game runs alone and is left; the guest as above;
//   connection-lost  the host's game is stopped (its links fall silent):
//                    the guest's box after the silent time, its OK; the
//                    host, going on, lists the guest's leave line and
//                    leaves by its game menu;
//   scenario-end     the host hosts a scenario whose objective is a
//                    village beside each lord's stack (built from a
//                    sample's description when the run starts); its
//                    stack takes the village and wins: the host's end
//                    screen says won, the guest's lost, each is left;
//   sent-away        in the lobby the host sends the guest away: the
//                    host's lobby lists the guest's coming and going, the
//                    guest's box stands over its lobby;
//   host-crash       a third copy hosts, this run joins it, and the host's
//                    game is killed: the box, its OK.
// Each way's box says what happened, over the screen the player was on.
// After each way every player's main menu stands on the menus' own dialog
// and palette, and its multiplayer button leads into the next game; after
// the last, the single-play button opens the single-play menu. Each
// screen's picture is saved and compared with a screenshot. Run by
// run-on-xvfb.sh:
//   net_return_scene <installation EXE folder> <work folder> <run-on-xvfb.sh>
//   net_return_scene <EXE folder> <work folder> <run-on-xvfb.sh> guest|crash <port> <host pid>
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Shell/RunGame.h"
#include "App/Texts/MenuTextIds.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/ClientTextIds.h"
#include "EndScreen.h"
#include "EndingScenario.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Screens/CPopupDialogInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Start/CGameMenus.h"
#include "NetScene.h"
#include "Popups/Install/InstallScreens.h"
#include "Popups/Options/COptionInterf.h"
#include "Popups/Saves/CLoadGameInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "ScreenShots.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using zvmenus::CMenuScene;
using zvmenus::EndPhase;
using zvmenus::GamePhase;
using zvmenus::NetRole;
using zvmenus::Shown;
using zvmenus::StrategicMap;
using zvtest::LoopScript;

constexpr const char* kHostName = "Edda";
constexpr const char* kGuestName = "Brisa";
constexpr const char* kSaveName = "NetSave";

bool Presented()
{
  return CMenuScene::Presented();
}

// The message box on top of the screens, or null.
CKelmoraMsgBox* TopBox()
{
  CInterfManager* manager = CInterfManager::Find();
  return manager != nullptr ? dynamic_cast<CKelmoraMsgBox*>(manager->GetTopInterface()) : nullptr;
}

std::string BoxText(CKelmoraMsgBox* box)
{
  auto* text = box->GetDialog() != nullptr
                   ? dynamic_cast<CTextBoxInterf*>(box->GetDialog()->FindControl("TXT_INFO"))
                   : nullptr;
  return text != nullptr ? text->GetText() : "";
}

// The game menu over the map, or null.
COptionInterf* Options()
{
  CStratInterf* map = StrategicMap();
  auto* task =
      map != nullptr
          ? dynamic_cast<CTaskOpenInterf<COptionInterf, CPhaseGame>*>(map->GetTaskManager()->PeekTask())
          : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

CLoadGameInterf* LoadPopup()
{
  COptionInterf* options = Options();
  auto* task =
      options != nullptr
          ? dynamic_cast<CTaskOpenInterf<CLoadGameInterf, CPhaseGame>*>(options->GetTaskManager()->PeekTask())
          : nullptr;
  return task != nullptr ? task->GetScreen() : nullptr;
}

POINT Centre(CPopupDialogInterf* popup, const char* name)
{
  return zvtest::SceneKit::CentreOf(popup != nullptr ? popup->GetDialog() : nullptr, name);
}

// The map's menu button opens the game menu (while the player waits for
// its turn, Esc belongs to the chat line); its picture.
void AddGameMenuStep(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  script.Add(way + ": the menu button opens the game menu",
             [&scene, &script, way, pressedAt = -1]() mutable
             {
               const int age = static_cast<int>(script.StepAge());
               if (Options() == nullptr)
               {
                 CStratInterf* map = StrategicMap();
                 if (map != nullptr && Presented() && age > 500 && age - pressedAt > 2000)
                 {
                   zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(map->GetIsoDialog(), "BTN_OPTIONS"));
                   pressedAt = age;
                 }
                 return false;
               }
               return Presented() && age - pressedAt > 400 && scene.Shoot(way + "-game-menu");
             });
}

// The game menu's way back, answered yes.
void AddQuitSteps(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  AddGameMenuStep(scene, script, way);
  script.Add(way + ": Return to the main menu asks; yes",
             [&scene, &script, way, askedAt = -1]() mutable
             {
               const int age = static_cast<int>(script.StepAge());
               if (script.IsStepStart())
                 zvtest::SceneKit::Click(Centre(Options(), "BTN_QUIT"));
               if (askedAt < 0)
               {
                 if (TopBox() == nullptr || !Presented() || age < 400)
                   return false;
                 scene.Shoot(way + "-quit-question");
                 CMenuScene::PressKey(SDLK_RETURN);
                 askedAt = age;
               }
               return GamePhase() == nullptr;
             });
}

// The way's box over the screen the player was on (the game's map, or the
// lobby): its text, its picture, its OK.
void AddBoxSteps(CMenuScene& scene, LoopScript& script, const std::string& way, const char* textId,
                 bool inLobby = false)
{
  const std::string expected = InterfText(CKelmoraID(textId));
  script.Add(way + ": the box says what happened; OK",
             [&scene, &script, way, expected, inLobby]
             {
               CKelmoraMsgBox* box = TopBox();
               const bool under = inLobby ? Shown<CMenuLobby>(21) != nullptr : GamePhase() != nullptr;
               if (box == nullptr || !under || !Presented() || script.StepAge() < 300)
                 return false;
               if (BoxText(box) != expected)
                 scene.Fail(way + ": the box says '" + BoxText(box) + "', not '" + expected + "'");
               const std::string shot = way + "-box";
               scene.Shoot(shot);
               // A screen left black under the box shows as one wide black area.
               for (const RECT& black : zvtest::FindBlackBoxes(scene.Work() + "/" + shot + ".bmp",
                                                               RECT{0, 0, 640, 480}, 400, 300))
                 scene.Fail(way + ": the box stands on a black screen (" +
                            std::to_string(black.right - black.left) + " x " +
                            std::to_string(black.bottom - black.top) + ")");
               CMenuScene::PressKey(SDLK_RETURN);
               return true;
             });
}

// The lobby's line for a player who came or went.
std::string LobbyLine(const char* textId, const char* name)
{
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, "%PLAYER%", name);
  return text.c_str();
}

bool LobbyHasLine(const CMenuLobby* lobby, const std::string& text)
{
  if (lobby == nullptr)
    return false;
  for (const CMenuLobby::ChatLine& line : lobby->GetChat())
    if (line.text == text)
      return true;
  return false;
}

// The host's lobby lists the guest's coming; the host sends it away (the
// question answered yes) and the lobby lists its going; the host leaves.
void AddSendAwaySteps(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  const std::string came = LobbyLine(TextId::kLobbyCame, kGuestName);
  script.Add(way + ": the host's lobby lists the guest's coming; send it away",
             [&scene, &script, came, way]
             {
               CMenuLobby* lobby = zvmenus::LobbyOfTwo();
               if (!LobbyHasLine(lobby, came) || !Presented() || script.StepAge() < 500)
                 return false;
               scene.Shoot(way + "-host-lobby");
               const std::vector<CMenuLobby::Slot>& players = lobby->GetPlayers();
               for (std::size_t i = 0; i < players.size(); ++i)
                 if (players[i].name == kGuestName)
                 {
                   lobby->Kick(static_cast<int>(i) + 1);
                   return true;
                 }
               scene.Fail(way + ": the lobby lists no guest to send away");
               return true;
             });
  script.Add(way + ": the question answered yes",
             [&scene, &script, way]
             {
               CMenuLobby* lobby = Shown<CMenuLobby>(21);
               if (lobby == nullptr || !lobby->GetBox().IsShown() || !Presented() || script.StepAge() < 400)
                 return false;
               scene.Shoot(way + "-question");
               CMenuScene::PressKey(SDLK_RETURN);
               return true;
             });
  const std::string left = LobbyLine(TextId::kLobbyLeft, kGuestName);
  script.Add(way + ": the host's lobby lists the guest's going; the host leaves",
             [&scene, &script, left, way]
             {
               CMenuLobby* lobby = Shown<CMenuLobby>(21);
               if (!LobbyHasLine(lobby, left) || !Presented() || script.StepAge() < 500)
                 return false;
               scene.Shoot(way + "-host-lobby-left");
               lobby->Cancel();
               return true;
             });
}

// The main menu after the way: on the menus' own dialog and palette. The
// next game's first step shoots it and clicks its multiplayer button.
void AddMainMenuCheck(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  script.Add(way + ": the main menu stands on its own dialog and palette",
             [&scene, &script, way, pressedAt = 0]() mutable
             {
               CMenuBase* menu = Shown<CMenuBase>(2);
               const int age = static_cast<int>(script.StepAge());
               // A won game plays its conclusion first; the player skips it.
               // A player still on the end of the game when the host has
               // gone back answers the box that says so.
               if (EndPhase() != nullptr && age - pressedAt > 1000 &&
                   (EndPhase()->GetFinalVideo() != nullptr || TopBox() != nullptr))
               {
                 CMenuScene::PressKey(TopBox() != nullptr ? SDLK_RETURN : SDLK_ESCAPE);
                 pressedAt = age;
               }
               if (menu == nullptr || !Presented() || age < 300)
                 return false;
               if (CKelmora::GetInstance().IsInterfPaletteSet())
                 scene.Fail(way + ": the main menu has the game's palette");
               if (menu->GetDialog() == nullptr || menu->GetDialog()->FindControl("BTN_MULTI") == nullptr)
                 scene.Fail(way + ": the main menu has no buttons");
               return true;
             });
}

// The host's save of the running game, written by its own server.
void AddSaveStep(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  const std::string file = scene.GetSaveFolder() + "/" + kSaveName + ".sg";
  script.Add(way + ": the host saves the game",
             [&script, file]
             {
               if (script.IsStepStart())
                 GamePhase()->SaveGame(kSaveName);
               return std::filesystem::exists(file) && script.StepAge() > 1000;
             });
}

// From the game menu's load: the saved game chosen, loaded alone, left.
void AddLoadSteps(CMenuScene& scene, LoopScript& script, const std::string& way)
{
  AddGameMenuStep(scene, script, way);
  script.Add(way + ": Load lists the saved game",
             [&scene, &script, way]
             {
               if (script.IsStepStart())
                 zvtest::SceneKit::Click(Centre(Options(), "BTN_LOAD"));
               CLoadGameInterf* load = LoadPopup();
               if (load == nullptr || load->GetList() == nullptr || !Presented() || script.StepAge() < 400)
                 return false;
               int line = -1;
               for (int i = 0; i < load->GetCatalog().GetCount(); ++i)
                 if (std::string(load->GetCatalog().GetEntry(i)->path.c_str()).find(kSaveName) !=
                     std::string::npos)
                   line = i;
               if (line < 0)
               {
                 scene.Fail(way + ": the load popup does not list the saved game");
                 return true;
               }
               const RECT rect = load->GetList()->GetItemRect(line);
               zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(rect));
               return scene.Shoot(way + "-load-popup");
             });
  script.Add(way + ": Load asks; yes",
             [&scene, &script, way, askedAt = -1, clickedAt = -1]() mutable
             {
               CLoadGameInterf* load = LoadPopup();
               const int age = static_cast<int>(script.StepAge());
               if (askedAt < 0)
               {
                 if (load == nullptr || load->Selected() == nullptr)
                   return false;
                 if (!load->GetQuestion().IsOpen())
                 {
                   if (age > 300 && age - clickedAt > 1500)
                   {
                     zvtest::SceneKit::Click(Centre(load, "BTN_LOAD"));
                     clickedAt = age;
                   }
                   return false;
                 }
                 if (!Presented() || age < 600)
                   return false;
                 scene.Shoot(way + "-load-question");
                 CMenuScene::PressKey(SDLK_RETURN);
                 askedAt = age;
                 return false;
               }
               // The saved game runs alone.
               CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
               if (StrategicMap() == nullptr || network == nullptr || network->IsNetworkGame() ||
                   !Presented() || age - askedAt < 1500)
                 return false;
               return scene.Shoot(way + "-loaded");
             });
  script.Add(way + ": the loaded game is left",
             []
             {
               CKelmora::GetInstance().ReturnToMenus();
               return true;
             });
}

constexpr const char* kWays[] = {"host-quits", "host-loads", "connection-lost", "sent-away", "scenario-end"};

bool SendsAway(const std::string& way)
{
  return way == "sent-away";
}

bool EndsScenario(const std::string& way)
{
  return way == "scenario-end";
}

enum class Kind
{
  kHost,  // hosts the first ways, starts the others, joins the last
  kGuest, // joins the first ways
  kCrash, // hosts the last way and is killed in it
};

struct Run
{
  Kind kind = Kind::kHost;
  int port = 0;
  pid_t hostPid = 0;
  std::vector<std::string> self; // run-on-xvfb.sh, this program, its folders
  pid_t guest = -1;
  int guestStatus = -1;
  pid_t crash = -1;
};

NetRole RoleOf(bool host, int port, const std::string& way)
{
  return NetRole{host,
                 "127.0.0.1:" + std::to_string(port),
                 host ? kHostName : kGuestName,
                 "ember",
                 host ? "Well met" : "Hello from Brisa",
                 way + "-",
                 host && EndsScenario(way) ? zvmenus::kEndingScenarioName : "",
                 0,
                 ""};
}

void AddGameStart(CMenuScene& scene, LoopScript& script, bool host, int port, const std::string& way)
{
  const NetRole role = RoleOf(host, port, way);
  zvmenus::AddNetMenuSteps(scene, script, role);
  zvmenus::AddNetLobbySteps(scene, script, role, host ? "Hello from Brisa" : "Well met");
}

// The host's list of scenarios: the installation's, and the one that ends
// on the first move once the game data is loaded.
std::string OwnExports(CMenuScene& scene)
{
  const std::string own = scene.Work() + "/Exports";
  std::filesystem::remove_all(own);
  std::filesystem::create_directories(own);
  for (const auto& file : std::filesystem::directory_iterator(scene.GetSetting("exports")))
    std::filesystem::copy(file.path(), own / file.path().filename());
  scene.SetSetting("exports", own);
  return own;
}

// The host's own stack beside the village the scenario names takes it.
void TakeEndingVillage(CMenuScene& scene, const std::string& way)
{
  CPhaseGame* phase = GamePhase();
  const CKelmoraID village(zvmenus::EndingVillageId().c_str());
  const IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const MapPosition corner = map != nullptr ? GetFortificationCorner(village, map) : MapPosition{0, 0};
  const CKelStackList* stacks = GetStackList(map);
  const CKelmoraID* own = phase != nullptr ? phase->GetPlayerId() : nullptr;
  if (stacks == nullptr || own == nullptr)
  {
    scene.Fail(way + ": the host's game has no stacks");
    return;
  }
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* found = FindObjectAs<CKelStack>(map, &id);
    const MapPosition* at = found != nullptr ? found->GetPosition() : nullptr;
    if (at != nullptr && found->GetOwnerId() != nullptr && *found->GetOwnerId() == *own &&
        std::abs(at->x - corner.x) <= 1 && std::abs(at->y - corner.y) <= 1)
    {
      CStackBattleMsg attack(id, village);
      if (!phase->SendToServer(attack))
        scene.Fail(way + ": the attack was not sent");
      return;
    }
  }
  const auto text = [](const CKelmoraID& id)
  {
    char out[32] = {};
    return std::string(id.ToString(out));
  };
  std::string seen = "village " + text(village) + " corner " + std::to_string(corner.x) + "," +
                     std::to_string(corner.y) + "; own " + text(*own) + ":";
  for (const CKelmoraID& id : *stacks)
  {
    const CKelStack* found = FindObjectAs<CKelStack>(map, &id);
    const MapPosition* at = found != nullptr ? found->GetPosition() : nullptr;
    seen += " " + text(id) + "@" +
            (at != nullptr ? std::to_string(at->x) + "," + std::to_string(at->y) : std::string("-")) +
            " of " +
            (found != nullptr && found->GetOwnerId() != nullptr ? text(*found->GetOwnerId()) : "none");
  }
  scene.Fail(way + ": no stack of the host stands beside the village (" + seen + ")");
}

// The host's turn: its map unlocked.
bool HostMayAct()
{
  CPhaseGame* phase = GamePhase();
  CStratInterf* map = StrategicMap();
  return phase != nullptr && map != nullptr && phase->IsMyTurn() && !map->IsMapLocked() && Presented();
}

void AddHostWay(CMenuScene& scene, LoopScript& script, Run& run, int index)
{
  const std::string way = kWays[index];
  const NetRole role = RoleOf(true, run.port + index, way);
  zvmenus::AddNetMenuSteps(scene, script, role);
  if (index == 0)
    script.Add("the hosting lobby: the server runs, the other player is started",
               [&run]
               {
                 CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
                 if (Shown<CMenuLobby>(21) == nullptr || network == nullptr || !network->HasServer())
                   return false;
                 std::vector<std::string> guest = run.self;
                 guest.insert(guest.end(), {"guest", std::to_string(run.port), std::to_string(getpid())});
                 run.guest = zvmenus::StartProcess(guest);
                 return run.guest > 0;
               });
  if (SendsAway(way))
  {
    AddSendAwaySteps(scene, script, way);
    AddMainMenuCheck(scene, script, way);
    return;
  }
  zvmenus::AddNetLobbySteps(scene, script, role, "Hello from Brisa");
  if (way == "host-quits")
  {
    AddSaveStep(scene, script, way);
    AddQuitSteps(scene, script, way);
  }
  else if (way == "host-loads")
    AddLoadSteps(scene, script, way);
  else if (way == "connection-lost")
  {
    // Stopped and let go by the guest; then the guest is gone.
    const std::string left = zvmenus::PlayerLine("X006TA0002", kGuestName);
    script.Add(way + ": the host, going on, lists the guest's leave line",
               [&scene, &script, left, way]
               {
                 if (zvmenus::ChatCount(left) == 0 || !Presented() || script.StepAge() < 500)
                   return false;
                 return scene.Shoot(way + "-guest-left");
               });
    AddQuitSteps(scene, script, way);
  }
  else if (EndsScenario(way))
  {
    script.Add(way + ": the host's turn", [&script] { return HostMayAct() && script.StepAge() > 1000; });
    script.Add(way + ": the host's stack takes the village; the end screen says won",
               zvmenus::EndScreenStep(
                   scene, script, way, true, [&scene, way] { TakeEndingVillage(scene, way); }, 5000));
  }
  AddMainMenuCheck(scene, script, way);
}

void AddGuestWay(CMenuScene& scene, LoopScript& script, Run& run, int index)
{
  const std::string way = kWays[index];
  if (SendsAway(way))
  {
    zvmenus::AddNetMenuSteps(scene, script, RoleOf(false, run.port + index, way));
    AddBoxSteps(scene, script, way, TextId::kSentAway, true);
    AddMainMenuCheck(scene, script, way);
    return;
  }
  AddGameStart(scene, script, false, run.port + index, way);
  if (way == "connection-lost")
  {
    script.Add(way + ": the host's game stops",
               [&run, &script]
               {
                 if (script.StepAge() < 1000)
                   return false;
                 return kill(run.hostPid, SIGSTOP) == 0;
               });
    AddBoxSteps(scene, script, way, TextId::kHostSilent);
    AddMainMenuCheck(scene, script, way);
    script.Add(way + ": the host's game goes on",
               [&run, &scene, way]
               {
                 if (kill(run.hostPid, SIGCONT) != 0)
                   scene.Fail(way + ": the host's game could not go on");
                 return true;
               });
    return;
  }
  if (EndsScenario(way))
    script.Add(way + ": the host takes the village; the end screen says lost",
               zvmenus::EndScreenStep(scene, script, way, false));
  else
    AddBoxSteps(scene, script, way, TextId::kHostEnded);
  AddMainMenuCheck(scene, script, way);
}

// The last way: a third copy hosts, this run joins and sees it go.
void AddCrashWay(CMenuScene& scene, LoopScript& script, Run& run)
{
  const std::string way = "host-crash";
  const int port = run.port + static_cast<int>(std::size(kWays));
  script.Add(way + ": the third copy is started",
             [&run, port]
             {
               std::vector<std::string> crash = run.self;
               crash.insert(crash.end(), {"crash", std::to_string(port), "0"});
               run.crash = zvmenus::StartProcess(crash);
               return run.crash > 0;
             });
  AddGameStart(scene, script, false, port, way);
  AddBoxSteps(scene, script, way, TextId::kHostStopped);
  AddMainMenuCheck(scene, script, way);
  script.Add(way + ": the main menu's single-play button opens the single-play menu",
             [&scene, &script, way, clicked = false]() mutable
             {
               CMenuBase* menu = Shown<CMenuBase>(2);
               if (!clicked)
               {
                 if (menu == nullptr || !Presented() || script.StepAge() < 300)
                   return false;
                 scene.Shoot(way + "-main-menu");
                 scene.ExpectNoBlackBox(way + "-main-menu");
                 scene.Click(menu, "BTN_SINGLE");
                 clicked = true;
               }
               return Shown<CMenuBase>(4) != nullptr && Presented() && script.StepAge() >= 600;
             });
  script.Add(way + ": the killed host's run has ended",
             [&run, &scene]
             {
               int status = 0;
               if (waitpid(run.crash, &status, WNOHANG) != run.crash)
                 return false;
               if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                 scene.Fail("the crashing host's run ended well");
               run.crash = -1;
               return true;
             });
}

void AddCrashHostSteps(CMenuScene& scene, LoopScript& script, const Run& run)
{
  const std::string way = "host-crash";
  AddGameStart(scene, script, true, run.port, way);
  script.Add(way + ": the host's game is killed",
             [&script]
             {
               if (script.StepAge() < 1500)
                 return false;
               kill(getpid(), SIGKILL);
               return true;
             });
}
}

int main(int argc, char** argv)
{
  if (argc < 4)
  {
    std::fprintf(stderr, "usage: net_return_scene <EXE folder> <work folder> <run-on-xvfb.sh> "
                         "[guest|crash <port> <host pid>]\n");
    return 2;
  }
  Run run;
  const std::string kind = argc >= 7 ? argv[4] : "host";
  run.kind = kind == "guest" ? Kind::kGuest : kind == "crash" ? Kind::kCrash : Kind::kHost;
  // A port for each way and one for the third copy's game.
  run.port = run.kind == Kind::kHost ? zvmenus::ReserveScenePorts(static_cast<int>(std::size(kWays)) + 1)
                                     : std::atoi(argv[5]);
  if (run.port < 0)
  {
    std::fprintf(stderr, "no free port to host the scene's games on\n");
    return 1;
  }
  run.hostPid = run.kind == Kind::kHost ? getpid() : static_cast<pid_t>(std::atoi(argv[6]));
  run.self = {argv[3], argv[0], argv[1], argv[2], argv[3]};
  const std::string work = std::string(argv[2]) + "/" + kind;
  std::filesystem::create_directories(work);
  CMenuScene scene(argv[1], work, "net-return-" + kind + "-");
  const std::string exports = run.kind == Kind::kHost ? OwnExports(scene) : "";
  CGameMenus::Install();
  std::string gaveUp;
  const int code = RunGame(
      [&](CUIManager& shell)
      {
        if (SmartPtr<CCursor> cursor = CCursor::Get())
          cursor->SetVisible(false);
        InstallScreens({ScreenKind::kStrategic, ScreenKind::kOptions, ScreenKind::kEndScenario});
        CKelmora::GetInstance().SetQuitConfirm(false);
        LoopScript script;
        if (run.kind == Kind::kHost)
          script.Add("the game data loaded: the scenario that ends on the first move is written",
                     [&scene, &exports]
                     {
                       if (Shown<CMenuBase>(2) == nullptr)
                         return false;
                       std::string error;
                       if (!zvmenus::WriteEndingScenario(ZV_SAMPLE_SCENARIOS, exports, &error))
                         scene.Fail("the scenario that ends on the first move: " + error);
                       return true;
                     });
        if (run.kind == Kind::kCrash)
          AddCrashHostSteps(scene, script, run);
        for (int i = 0; run.kind != Kind::kCrash && i < static_cast<int>(std::size(kWays)); ++i)
        {
          if (run.kind == Kind::kHost)
            AddHostWay(scene, script, run, i);
          else
            AddGuestWay(scene, script, run, i);
        }
        if (run.kind == Kind::kHost)
          AddCrashWay(scene, script, run);
        zvmenus::AddTwoRunEndSteps(script, run.kind == Kind::kHost, run.guest, run.guestStatus);
        gaveUp = script.Run(shell, 400000);
        return 0;
      },
      scene.GetExe());
  zvmenus::CheckOtherRun(scene, run.kind == Kind::kHost, run.guest, run.guestStatus);
  return scene.Finish(code, gaveUp);
}
