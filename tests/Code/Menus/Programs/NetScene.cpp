/*
 * Drives a two-player network game through its menus, from the main menu to the strategic map,
 * once as host and once as guest. AddNetMenuSteps and AddNetLobbySteps only queue steps on the
 * LoopScript. Each step is a lambda that looks at the screen on a pass of the loop, returns false
 * to be asked again and true once its work is done. What a step must remember between passes, such
 * as when it last typed, lives in its own captures, while the scene and script are held by
 * reference and must outlive the run. The remaining functions read or act on the running game: its
 * chat history, its map, a stack's walk.
 */
#include "NetScene.h"

#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Phases/StackRoster.h"
#include "App/Shell/CKelmora.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Session/CKelClient.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Menus/Phase/CMenuScreens.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuNewSkirmishMulti.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Screens/CMenuSession.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Server/Rules/CStackMovePath.h"
#include "Strategic/Views/CStratInterf.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zvmenus
{
namespace
{
using zvtest::LoopScript;

// Beside one's own place and a free one a "Send away" button could only
// refuse, so it is disabled there; the host's beside another player is live.
void ExpectSendAwayWhereItCan(CMenuScene& scene, CMenuLobby* lobby, const std::string& shot)
{
  // Screens() is used without a null check, so call this only while a lobby is shown, as the lobby
  // step does after LobbyOfTwo has returned one.
  const IMenuApp& app = Screens()->App();
  int place = 0;
  for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
  {
    // Buttons are numbered from 1 in the order of GetPlayers, so the first slot belongs to
    // BTN_KOUT1. The counter must advance for free slots too, or later names would point at the
    // wrong place.
    const std::string name = "BTN_KOUT" + std::to_string(++place);
    auto* button = dynamic_cast<CButtonInterf*>(lobby->GetDialog()->FindControl(name.c_str()));
    // A missing button counts as not live. It therefore passes beside a free place but fails the
    // scene for the host beside another player.
    const bool live = button != nullptr && button->GetState() != IS_DISABLED;
    const bool someoneElse = !slot.free && slot.client != app.GetLocalPlayerId();
    if (live && !someoneElse)
      scene.Fail(shot + ": " + name + " is live beside " +
                 (slot.free ? "a free place" : "the player's own place"));
    // Only the side that runs the server must have a live button here; on a guest, either state
    // beside another player is accepted.
    if (!live && someoneElse && app.HasServer())
      scene.Fail(shot + ": the host's " + name + " is disabled beside another player");
  }
}

// Null until the application has a network object and that object has a client, so callers must
// check the result.
CKelClient* NetSceneClient()
{
  CKelNetwork* network = CKelmora::GetInstance().GetNetwork();
  return network != nullptr ? network->GetClient() : nullptr;
}

// Types the text into the menu's box once, then waits until the box shows
// it on screen.
template <class Menu>
LoopScript::Step Typed(CMenuScene& scene, LoopScript& script, std::uint32_t state, const char* control,
                       std::string text)
{
  // The closure is mutable because typedAt has to survive from one pass to the next; -1 means
  // nothing has been typed yet.
  return [&scene, &script, state, control, text, typedAt = -1]() mutable
  {
    Menu* menu = Shown<Menu>(state);
    const int age = static_cast<int>(script.StepAge());
    if (menu == nullptr || !CMenuScene::Presented() || age < 300)
      return false;
    // The comparison comes before any typing, so a box that already holds the text ends the step
    // without a key being pressed.
    if (EditText(menu, control) == text)
      return true;
    // Typing is repeated if the box still differs after more than 3000 ms: text typed at age 300
    // is typed again at 3301 at the earliest. TypeInto erases the box first, so a repeat replaces
    // the text instead of adding to it.
    if (typedAt < 0 || age - typedAt > 3000)
    {
      scene.TypeInto(menu, control, text.c_str());
      typedAt = age;
    }
    return false;
  };
}

// The menu's password box holds the password and shows a mark for each of
// its characters, never the text; its picture.
template <class Menu>
LoopScript::Step Masked(CMenuScene& scene, LoopScript& script, std::uint32_t state, std::string password,
                        std::string shot)
{
  return [&scene, &script, state, password, shot]
  {
    Menu* menu = Shown<Menu>(state);
    auto* box = menu != nullptr && menu->GetDialog() != nullptr
                    ? dynamic_cast<CEditBoxInterf*>(menu->GetDialog()->FindControl("EDIT_PASSWORD"))
                    : nullptr;
    if (box == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
      return false;
    // Both sides of the box are checked: GetText must give the real password, and GetShownText one
    // '*' per character, so six characters must show as "******".
    if (std::string(box->GetText()) != password ||
        std::string(box->GetShownText()) != std::string(password.size(), '*'))
      scene.Fail(shot + ": the password box shows '" + box->GetShownText() + "'");
    // The step ends only when Shoot returns true; until then the next pass checks the box again as
    // well.
    return scene.Shoot(shot);
  };
}

// Picks the scenario of that name in the hosting menu's list.
LoopScript::Step Picked(CMenuScene& scene, LoopScript& script, std::string name)
{
  return [&scene, &script, name]
  {
    auto* menu = Shown<CMenuNewSkirmishMulti>(8);
    if (menu == nullptr || !CMenuScene::Presented() || script.StepAge() < 300)
      return false;
    // The catalogue's index doubles as the line number in the list box, so the two must stay in
    // the same order.
    const CScenarioCatalog& catalog = Screens()->GetCatalog();
    auto* list = dynamic_cast<CTextListBox*>(menu->GetDialog()->FindControl("TLBOX_GAME_SLOT"));
    // A missing list box skips the loop and ends in the same failure as a name the catalogue does
    // not hold.
    for (int i = 0; list != nullptr && i < catalog.GetCount(); ++i)
      if (name == catalog.GetEntry(i)->name.c_str())
      {
        // Down the list line by line, as the arrow key goes.
        for (int step = 0; step < catalog.GetCount() && list->GetSelectedIndex() < i; ++step)
          list->SelectNext();
        // The walk only goes down and takes at most as many steps as there are entries, so a list
        // that stops moving cannot hang the run. A selection that began below the wanted line, or
        // never reached it, is caught here.
        if (list->GetSelectedIndex() != i)
          scene.Fail("the hosting menu's list does not reach " + name);
        // The menu is given the index explicitly, in addition to the selection moved in the list.
        menu->ShowScenario(i);
        return true;
      }
    scene.Fail("the hosting menu does not list " + name);
    return true;
  };
}

// The game's turn as the lobby shows it.
int LobbyTurn(CMenuLobby* lobby)
{
  auto* turn = lobby->GetDialog() != nullptr
                   ? dynamic_cast<CTextBoxInterf*>(lobby->GetDialog()->FindControl("TXT_CURTURN"))
                   : nullptr;
  // A missing dialog, control or text gives 0, and so does text that does not begin with a number,
  // since atoi reads only leading digits. As the waiting step is queued only for turns above 0,
  // such a 0 never satisfies it.
  return turn != nullptr && turn->GetText() != nullptr ? std::atoi(turn->GetText()) : 0;
}

bool HasChat(CMenuLobby* lobby, const std::string& text)
{
  // The whole line must be equal; a line that merely contains the text does not count.
  for (const CMenuLobby::ChatLine& line : lobby->GetChat())
    if (line.text == text)
      return true;
  return false;
}
}

std::string DescribeLobby(const CMenuLobby* lobby)
{
  // Null is accepted because the waiting reports call this with whatever Shown returns, which may
  // be no lobby at all.
  if (lobby == nullptr)
    return "no lobby shown";
  const char* const races[] = {"human", "undead", "dwarf", "heretic"};
  // An index outside 0 to 3 prints as "none", which also keeps it from reading past the array.
  const auto race = [&races](int index) { return index >= 0 && index < 4 ? races[index] : "none"; };
  std::string text = "players:";
  for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
    text += std::string(" [") + race(CMenuLobby::LobbyIndexOf(slot.race)) + " client " +
            std::to_string(slot.client) + " '" + slot.name + "'" + (slot.free ? " free" : "") +
            (slot.taken ? " started" : "") + "]";
  text += std::string("; own race ") + race(lobby->GetRaceIndex()) + "; chat:";
  for (const CMenuLobby::ChatLine& line : lobby->GetChat())
    text += " '" + line.text + "'";
  return text;
}

void ReportWaiting(CMenuScene& scene, LoopScript& script, const std::string& what,
                   const std::function<std::string()>& describe, int& reportedAt)
{
  constexpr int kFirstReport = 20000;
  constexpr int kReportPeriod = 20000;
  const int age = static_cast<int>(script.StepAge());
  // Times are in milliseconds of the step's age. With passes at 19990, 20010, 40005 and 40010,
  // reports come at 20010 and 40010, because 40005 is only 19995 after the first one.
  if (age < kFirstReport || (reportedAt >= 0 && age - reportedAt < kReportPeriod))
    return;
  reportedAt = age;
  std::fprintf(stderr, "still waiting after %d s: %s: %s\n", age / 1000, what.c_str(), describe().c_str());
  // The age in whole seconds is part of the picture's name, so a later report does not overwrite
  // an earlier one: 20010 ends in "-20", 40010 in "-40".
  zvtest::SceneKit::ShootWithCursor(scene.Work(), "waiting-" + what + "-" + std::to_string(age / 1000));
}

std::string PlayerLine(const char* textId, const char* name)
{
  // The line is built from the game's own text resource, so it follows the language the game runs
  // in and can be compared with chat lines exactly.
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, "%PLAYER%", name);
  return text.c_str();
}

int ChatCount(const std::string& line)
{
  // Repeated lines are counted separately, so a caller can tell a second identical message from
  // the first. This reads the client's history, not the lobby's list as HasChat does, and gives 0
  // without a client.
  int count = 0;
  if (CKelClient* client = NetSceneClient())
    for (const ChatLine& chat : client->GetChatHistory())
      count += line == chat.text.c_str() ? 1 : 0;
  return count;
}

bool WalkAStack(CPhaseGame* phase, CKelmoraID* walked)
{
  // Only the stack the roster returns for a null predecessor is tried; if it cannot move, no other
  // stack is asked.
  const std::optional<CKelmoraID> stack = phase->GetStackRoster().Next(nullptr);
  const CKelStack* found = stack ? FindObjectAs<CKelStack>(phase->GetObjectMap(), &*stack) : nullptr;
  if (found == nullptr || found->GetPosition() == nullptr)
    return false;
  const MapPosition from = *found->GetPosition();
  // Two-cell walks along either axis are preferred, and one cell along x is the fallback. From
  // (10, 10) the order is (12, 10), (8, 10), (10, 12), (10, 8), (11, 10), (9, 10).
  const MapPosition targets[] = {{from.x + 2, from.y}, {from.x - 2, from.y}, {from.x, from.y + 2},
                                 {from.x, from.y - 2}, {from.x + 1, from.y}, {from.x - 1, from.y}};
  for (const MapPosition& target : targets)
  {
    CStackMovePath search(phase->GetObjectMap(), *stack, target, false, true, false);
    CStackMovePath::Points all;
    search.GetPoints(&all, true);
    // No points means that the search found no way to this target, so the next one is tried.
    if (all.empty())
      continue;
    ky_vector<CPathPoint> path;
    for (const CPathPoint& point : all)
      path.push_back(point);
    // Noted before the move is requested, so it names the stack even if MoveStack then returns
    // false. It is left untouched when no target has a path.
    if (walked != nullptr)
      *walked = *stack;
    // The start passed on is the path's first point, not the position read above. The first target
    // with a path decides the result: when MoveStack refuses, the remaining targets are not tried.
    return phase->MoveStack(*stack, POINT{all.front().x, all.front().y}, POINT{target.x, target.y}, path);
  }
  return false;
}

CStratInterf* StrategicMap()
{
  CPhaseGame* phase = GamePhase();
  // The game phase can already exist while the menus are still up, so the menu phase must be gone
  // before the map counts as shown.
  if (phase == nullptr || CKelmora::GetInstance().GetMenuPhase() != nullptr)
    return nullptr;
  return dynamic_cast<CStratInterf*>(phase->GetCurrentScreen());
}

void AddNetMenuSteps(CMenuScene& scene, LoopScript& script, const NetRole& role)
{
  // Capturing the role by reference is fine here because the names are built while the steps are
  // being queued; the steps keep their own copies of the strings.
  const auto shot = [&role](const char* name) { return role.shots + name; };
  script.Add(role.shots + "the main menu, multiplayer",
             ShootAndClick<CMenuBase>(scene, script, 2, shot("main-menu"), "BTN_MULTI"));
  script.Add(role.shots + "the protocol menu: the address typed",
             Typed<CMenuProtocol>(scene, script, 17, "EDIT_ADDRESS", role.address));
  script.Add(role.shots + "the protocol menu, continue",
             ShootAndClick<CMenuProtocol>(scene, script, 17, shot("protocol"), "BTN_CONTINUE"));
  // The host's steps end with the return in this branch; everything after it is queued for the
  // guest alone.
  if (role.host)
  {
    script.Add(role.shots + "the multiplayer menu, host",
               ShootAndClick<CMenuBase>(scene, script, 6, shot("multi"), "BTN_HOST"));
    script.Add(role.shots + "the hosting menu: the player's name",
               Typed<CMenuNewSkirmishMulti>(scene, script, 8, "EDIT_NAME", role.name));
    script.Add(role.shots + "the hosting menu: the password",
               Typed<CMenuNewSkirmishMulti>(scene, script, 8, "EDIT_PASSWORD", role.password));
    script.Add(role.shots + "the hosting menu: the password shows as marks",
               Masked<CMenuNewSkirmishMulti>(scene, script, 8, role.password, shot("host-password")));
    // Without a name no step is queued, and the list keeps the selection the menu opened with.
    if (!role.scenario.empty())
      script.Add(role.shots + "the hosting menu: the scenario picked", Picked(scene, script, role.scenario));
    script.Add(role.shots + "the hosting menu, the scenario",
               ShootAndClick<CMenuNewSkirmishMulti>(scene, script, 8, shot("host"), "BTN_LOAD"));
    return;
  }
  script.Add(role.shots + "the multiplayer menu, join",
             ShootAndClick<CMenuBase>(scene, script, 6, shot("multi"), "BTN_JOIN"));
  script.Add(role.shots + "the session menu: the player's name",
             Typed<CMenuSession>(scene, script, 18, "EDIT_PLAYERNAME", role.name));
  script.Add(role.shots + "the session menu: the password",
             Typed<CMenuSession>(scene, script, 18, "EDIT_PASSWORD", role.password));
  script.Add(role.shots + "the session menu: the password shows as marks",
             Masked<CMenuSession>(scene, script, 18, role.password, shot("join-password")));
  const std::string sessions = role.shots + "sessions";
  // The host may open its session later than the guest arrives, so an empty list is refreshed by
  // clicks more than a second apart: at age 1001 at the earliest, then from 2002 on.
  script.Add(role.shots + "the session menu: the host's session found, joined",
             [&scene, &script, sessions, refreshedAt = 0]() mutable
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
               scene.Shoot(sessions);
               scene.ExpectNoBlackBox(sessions);
               // No line of the list is selected first, so the host's session has to be the one
               // the menu joins by itself.
               scene.Click(menu, "BTN_JOIN_GAME");
               return true;
             });
}

void AddNetLobbySteps(CMenuScene& scene, LoopScript& script, const NetRole& role,
                      const std::string& otherChat, std::function<void()> whileStarting)
{
  script.Add(role.shots + "the lobby: both players in it, a chat line sent",
             [&scene, &script, role, sentAt = -1, reportedAt = -1]() mutable
             {
               // Reporting comes before the early returns, so a lobby that never appears is
               // reported too. Shown is used for the description because LobbyOfTwo would give
               // null, and hide the details, while one player is still alone.
               ReportWaiting(
                   scene, script, role.shots + "lobby-chat",
                   [] { return DescribeLobby(Shown<CMenuLobby>(21)); }, reportedAt);
               CMenuLobby* lobby = LobbyOfTwo();
               const int age = static_cast<int>(script.StepAge());
               if (lobby == nullptr || !CMenuScene::Presented() || age < 300)
                 return false;
               // The step is done when this player's own line is listed in the lobby, not when the
               // keys have been sent.
               if (HasChat(lobby, role.chat))
                 return true;
               // A line not listed after more than 5000 ms is typed and sent again. A slow first
               // line may then appear twice, which HasChat tolerates.
               if (sentAt < 0 || age - sentAt > 5000)
               {
                 scene.TypeInto(lobby, "EDIT_CHAT", role.chat.c_str());
                 CMenuScene::PressKey(SDLK_RETURN);
                 sentAt = age;
               }
               return false;
             });
  const std::string lobbyShot = role.shots + "lobby";
  const std::string lobbyLine = role.lobbyLine;
  script.Add(role.shots + "the lobby: the other's chat line listed, each holding a race",
             [&scene, &script, otherChat, lobbyShot, lobbyLine, reportedAt = -1]() mutable
             {
               ReportWaiting(
                   scene, script, lobbyShot + "-other-chat",
                   [] { return DescribeLobby(Shown<CMenuLobby>(21)); }, reportedAt);
               CMenuLobby* lobby = LobbyOfTwo();
               if (lobby == nullptr || !HasChat(lobby, otherChat) ||
                   (!lobbyLine.empty() && !HasChat(lobby, lobbyLine)) || !CMenuScene::Presented() ||
                   script.StepAge() < 500)
                 return false;
               // Only slots that are taken and have a client number count. The step waits until
               // the first two hold different races: indexes 0 and 2 go on, 0 and 0 wait for
               // another pass.
               std::vector<int> races;
               for (const CMenuLobby::Slot& slot : lobby->GetPlayers())
                 if (!slot.free && slot.client != 0)
                   races.push_back(CMenuLobby::LobbyIndexOf(slot.race));
               if (races.size() < 2 || races[0] == races[1])
                 return false;
               ExpectSendAwayWhereItCan(scene, lobby, lobbyShot);
               scene.Shoot(lobbyShot);
               scene.ExpectNoBlackBox(lobbyShot);
               return true;
             });
  // Queued only for a player who is to wait. With startAtTurn 3 the lobby is left alone at turns 1
  // and 2, and photographed at 3 or any later turn.
  if (role.startAtTurn > 0)
    script.Add(role.shots + "the lobby: the game runs on without this player",
               [&scene, &script, role, reportedAt = -1]() mutable
               {
                 ReportWaiting(
                     scene, script, role.shots + "lobby-turn",
                     [] { return DescribeLobby(Shown<CMenuLobby>(21)); }, reportedAt);
                 // Shown is used instead of LobbyOfTwo, so this wait does not depend on two
                 // players holding slots.
                 CMenuLobby* lobby = Shown<CMenuLobby>(21);
                 if (lobby == nullptr || LobbyTurn(lobby) < role.startAtTurn || !CMenuScene::Presented())
                   return false;
                 return scene.Shoot(role.shots + "lobby-waited");
               });
  script.Add(role.shots + "the lobby, start",
             [&scene]
             {
               CMenuLobby* lobby = Shown<CMenuLobby>(21);
               auto* ok = lobby != nullptr && lobby->GetDialog() != nullptr
                              ? dynamic_cast<CButtonInterf*>(lobby->GetDialog()->FindControl("BTN_OK"))
                              : nullptr;
               // The start button may stay disabled for a while, so the click waits for it to be
               // enabled; a click before that would be lost and the step would still end.
               if (ok == nullptr || ok->GetState() == IS_DISABLED)
                 return false;
               scene.Click(lobby, "BTN_OK");
               return true;
             });
  const std::string gameShot = role.shots + "game";
  script.Add(role.shots + "the strategic map of the game",
             [&scene, &script, gameShot, whileStarting]
             {
               // Runs before the checks below, so it is also called on the pass that takes the
               // picture. An empty function is skipped.
               if (whileStarting && GamePhase() != nullptr)
                 whileStarting();
               // The 1500 ms count from the start of this step, not from the moment the map
               // appears.
               if (StrategicMap() == nullptr || !CMenuScene::Presented() || script.StepAge() < 1500)
                 return false;
               return scene.Shoot(gameShot);
             });
}
}
