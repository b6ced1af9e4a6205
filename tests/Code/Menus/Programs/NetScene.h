#pragma once

#include "Base/CKelmoraID.h"
#include "LoopScript.h"
#include "MenuScene.h"
#include "Scenario/Map/MapGeometry.h"

#include <functional>
#include <string>

class CMenuLobby;
class CPhaseGame;
class CStratInterf;

// What the scenes of network play share: the multiplayer menus to the
// lobby, the lobby to the game's map, and what a player reads and does in a
// running game.
namespace zvmenus
{
struct NetRole
{
  bool host = true;
  // "127.0.0.1:<port>", typed into the protocol menu.
  std::string address;
  std::string name;
  std::string password;
  // The chat line the player sends in the lobby.
  std::string chat;
  // Put before the names of the pictures, so that several games of a run
  // keep theirs apart.
  std::string shots;
  // The scenario the host picks by its name in the hosting menu's list;
  // empty for the first sample scenario.
  std::string scenario;
  // A guest that stays in the lobby until the game's turn counter, as its
  // lobby shows it, reaches this; 0 starts as soon as it may.
  int startAtTurn = 0;
  // A line the lobby lists before the player starts (one of its own: a
  // player's coming or going); empty for none.
  std::string lobbyLine;
};

// From the main menu through the protocol and multiplayer menus: the host
// to its lobby with the player's name, the password and the role's
// scenario, the other player into the session menu, where it joins once
// the host's session is listed. Pictures "main-menu", "protocol", "multi",
// "host" or "sessions".
void AddNetMenuSteps(CMenuScene& scene, zvtest::LoopScript& script, const NetRole& role);
// In the lobby with the other player: the chat line sent and the other's
// listed, each holding a race ("lobby"), started, the game's map ("game").
// `whileStarting` runs on each pass until the map is shown, from the moment
// the game's copy of the map exists.
void AddNetLobbySteps(CMenuScene& scene, zvtest::LoopScript& script, const NetRole& role,
                      const std::string& otherChat, std::function<void()> whileStarting = {});
// The strategic map of the game the menus started, or null.
CStratInterf* StrategicMap();
// The game's line of the interface text with the player's name.
std::string PlayerLine(const char* textId, const char* name);
// How often the client's chat history holds the line.
int ChatCount(const std::string& line);
// What the lobby holds, in one line: each player's race, client, name and
// state, this player's race, the races offered and the chat lines.
std::string DescribeLobby(const CMenuLobby* lobby);
// Once a step has waited long, and again once a period after that: what it
// waits on (`describe`) on stderr and a picture of the screen in the work
// folder, "waiting-<what>-<seconds>", that no screenshot is compared with.
// `reportedAt` is the step's own, -1 before its first report.
void ReportWaiting(CMenuScene& scene, zvtest::LoopScript& script, const std::string& what,
                   const std::function<std::string()>& describe, int& reportedAt);
// Walks one of the player's stacks a cell or two along the path its own
// copy of the map finds, as the map view does; false when none can go. The
// stack sent is noted in `walked`: its walk has been played once the phase
// no longer holds it busy.
bool WalkAStack(CPhaseGame* phase, CKelmoraID* walked = nullptr);
}
