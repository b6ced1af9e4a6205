// One player of a network game in a process of its own, for the tests of
// network play: it joins a game hosted at a port on 127.0.0.1 (or hosts one
// from a scenario file) and then does what its standard input asks, one
// command a line, while it keeps its client running:
//   lobby <RACE> [WARRIOR]  asks for the version, the scenario, the race and
//                  a lord (a mage unless named)
//   chat <text>    sends a chat line to every race
//   kick <id>      asks the server to remove that client
//   start          asks to start the game
//   endturn        ends its turn
//   move <stack> <x> <y>  walks the stack to the cell along the path its
//                  client finds on its own copy of the map
//   where <stack>  tells where its copy of the map has the stack, once it
//                  has played all the server sent before
//   sync           says "synced" once it has played all the server sent
//                  before
//   quit           leaves
// It reports on standard output, one line each: "id <client>" (or "port
// <port>" when hosting), "lobby ok", "chat <text>", "players <clients>
// <started>", "started", "lord <lord id>" (the lord of a realm in play),
// "turn <player>" (with " for <player>" when the begin is addressed to one
// player only), "at <stack> <x> <y>" (or "at
// <stack> none"), "synced", "server left". It leaves when its input ends, and never
// runs longer than two minutes.
#include "GameHarness.h"
#include "SampleGlobals.h"

#include "Base/Streams/CStreamBits.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Texts/Language.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/NetMsgFraming.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

using namespace zvtest;

namespace
{
const CKelmoraID kCampaign("C000CC0001");

void Say(const std::string& line)
{
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

LRaceCategory RaceNamed(const std::string& name)
{
  if (name == "DWARF")
    return LRaceCategory::L_DWARF;
  if (name == "UNDEAD")
    return LRaceCategory::L_UNDEAD;
  if (name == "HERETIC")
    return LRaceCategory::L_HERETIC;
  return LRaceCategory::L_HUMAN;
}

template <class Message> Message Read(const unsigned char* bytes, int size)
{
  Message message;
  CStreamBits stream(const_cast<unsigned char*>(bytes), size, false);
  ReadNetMsg(message, stream);
  return message;
}

// Reports what the tests wait for.
void Report(const char* name, const unsigned char* bytes, int size)
{
  const std::string wire = name;
  if (wire == CKelChatMsg::kMsgName)
  {
    Say(std::string("chat ") + Read<CKelChatMsg>(bytes, size).GetText());
  }
  else if (wire == CPlayerListMsg::kMsgName)
  {
    int clients = 0, started = 0;
    const CPlayerListMsg list = Read<CPlayerListMsg>(bytes, size);
    for (const CPlayerListEntry& entry : list.GetEntries())
    {
      clients += entry.free ? 0 : 1;
      started += entry.started ? 1 : 0;
    }
    Say("players " + std::to_string(clients) + " " + std::to_string(started));
  }
  else if (wire == CStartScenarioMsg::kMsgName)
  {
    Say("started");
  }
  else if (wire == CMenusReqLordMsg::kMsgName)
  {
    Say("lord " + std::to_string(Read<CMenusReqLordMsg>(bytes, size).GetLordId()));
  }
  else if (wire == CMenusAnsInfoMsg::kMsgName)
  {
    Say("info " + std::to_string(Read<CMenusAnsInfoMsg>(bytes, size).GetHostStarted()));
  }
  else if (wire == CCmdBeginTurnMsg::kMsgName)
  {
    // A turn's begin goes to every player; one kept for a single player
    // names it after "for".
    const CCmdBeginTurnMsg begin = Read<CCmdBeginTurnMsg>(bytes, size);
    char text[16] = {};
    begin.GetPlayer().ToString(text);
    std::string line = std::string("turn ") + text;
    if (const CKelmoraID* addressee = begin.GetPlayerId())
    {
      char to[16] = {};
      addressee->ToString(to);
      line += std::string(" for ") + to;
    }
    Say(line);
  }
}

bool Lobby(CGameHarness& game, const std::string& argument)
{
  // "<RACE>" or "<RACE> WARRIOR": the lord asked for is a mage unless named.
  const std::size_t space = argument.find(' ');
  const std::string race = argument.substr(0, space);
  const bool warrior = space != std::string::npos && argument.substr(space + 1) == "WARRIOR";
  CMenusReqVersionMsg version;
  CMenusReqInfoMsg info;
  CMenusReqRaceMsg asked(RaceNamed(race));
  CMenusReqLordMsg lord(warrior ? LLordCategory::L_WARRIOR : LLordCategory::L_MAGE, 1, "Gorm");
  const int answers = game.CountReceived(CMenusAnsRaceMsg::kMsgName);
  return game.SendToServer(version) && game.SendToServer(info) && game.SendToServer(asked) &&
         game.SendToServer(lord) && game.WaitFor(CMenusAnsRaceMsg::kMsgName, answers + 1);
}

void Chat(CGameHarness& game, const std::string& text)
{
  const ky_vector<LRaceCategory> everyone = {LRaceCategory::L_HUMAN, LRaceCategory::L_DWARF,
                                             LRaceCategory::L_UNDEAD, LRaceCategory::L_HERETIC};
  CKelChatMsg line(everyone, LRaceCategory(), 0, text.c_str(), "");
  game.SendToServer(line);
}

// The stack of the client's copy of the map, or null.
const CKelStack* FindStack(CGameHarness& game, const CKelmoraID& stack)
{
  CKelDataCache* cache = game.GetClient()->GetDataCache();
  return cache != nullptr ? FindObjectAs<CKelStack>(cache, &stack) : nullptr;
}

// Asks to walk the stack to the cell.
bool Move(CGameHarness& game, const std::string& arguments)
{
  std::istringstream words(arguments);
  std::string text;
  MapPosition target{};
  words >> text >> target.x >> target.y;
  return words && game.WalkStack(CKelmoraID(text.c_str()), target);
}

// Where the client's copy of the map has the stack once the client has
// played all the server sent before it answered a question.
void Where(CGameHarness& game, const std::string& text)
{
  game.Settle();
  const CKelStack* stack = FindStack(game, CKelmoraID(text.c_str()));
  const MapPosition* cell = stack != nullptr ? stack->GetPosition() : nullptr;
  Say("at " + text +
      (cell != nullptr ? " " + std::to_string(cell->x) + " " + std::to_string(cell->y) : " none"));
}

// Runs one command; false to leave.
bool Run(CGameHarness& game, const std::string& line)
{
  const std::size_t space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
  if (command == "lobby")
  {
    Say(Lobby(game, argument) ? "lobby ok" : "lobby failed");
  }
  else if (command == "chat")
  {
    Chat(game, argument);
  }
  else if (command == "kick")
  {
    CReqKickOutPlayerMsg kick(uint32_t(std::strtoul(argument.c_str(), nullptr, 10)));
    game.SendToServer(kick);
  }
  else if (command == "start")
  {
    CMenusReqStartGameMsg start;
    game.SendToServer(start);
  }
  else if (command == "endturn")
  {
    CReqEndTurnMsg end;
    game.SendToServer(end);
  }
  else if (command == "move")
  {
    if (!Move(game, argument))
      Say("move failed");
  }
  else if (command == "where")
  {
    Where(game, argument);
  }
  else if (command == "sync")
  {
    Say(game.Settle() ? "synced" : "sync failed");
  }
  return command != "quit";
}

// A whole line of standard input when one waits; false at its end.
bool ReadLine(std::string& pending, std::string& line, bool& ended)
{
  pollfd input{0, POLLIN, 0};
  if (poll(&input, 1, 0) > 0)
  {
    char buffer[256];
    const ssize_t got = read(0, buffer, sizeof buffer);
    if (got <= 0)
      ended = true;
    else
      pending.append(buffer, std::size_t(got));
  }
  const std::size_t end = pending.find('\n');
  if (end == std::string::npos)
    return false;
  line = pending.substr(0, end);
  pending.erase(0, end + 1);
  return true;
}
}

int main(int argc, char** argv)
{
  if (argc < 3 || LoadSampleGlobals(LANGUAGE_ENGLISH).code != 0)
  {
    std::fprintf(stderr, "usage: net_peer guest <port> <name> | host <scenario file>\n");
    return 2;
  }
  const std::string mode = argv[1];
  std::unique_ptr<CTestServerEnvironment> environment;
  CGameHarness game;
  game.SetMessageHook(&Report);
  if (mode == "host")
  {
    const std::filesystem::path file = argv[2];
    environment =
        std::make_unique<CTestServerEnvironment>(file.parent_path().string(), file.parent_path().string());
    if (!game.StartHost(new CKelServerBuilderFull(file.string().c_str(), kCampaign, 2, true, false, true, 1)))
      return 1;
    Say("port " + std::to_string(game.GetPort()));
  }
  else
  {
    if (!game.StartGuest(uint16_t(std::atoi(argv[2])), "", argc > 3 ? argv[3] : "Guest"))
      return 1;
    Say("id " + std::to_string(game.GetLocalPlayer()->GetId()));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  std::string pending, line;
  bool ended = false;
  std::size_t boxes = 0;
  while (!ended && std::chrono::steady_clock::now() < deadline)
  {
    game.PumpUntil([] { return false; }, 10);
    for (; boxes < game.messageBoxes.size(); ++boxes)
      Say("server left");
    if (ReadLine(pending, line, ended) && !Run(game, line))
      break;
  }
  return 0;
}
