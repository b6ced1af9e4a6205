#include "GameHarness.h"
#include "KeptLog.h"
#include "NetPeerProcess.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "TestPaths.h"
#include "VisitorFixture.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Streams/CStreamBits.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Commands/CCmdBeginTurnMsg.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Lobby/CDisconnectMsg.h"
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
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetSessEnum.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Server/Ai/IAi.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Server/Thread/IKelServerBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const CKelmoraID kNetworkCampaign("C000CC0001");

// The objects of a saved game's file, or null.
std::unique_ptr<CKelmoraScenarioMap> ReadSavedGame(const std::string& path)
{
  CKelmoraID scenario = CKelmoraID::Invalid();
  if (!ReadSaveFileHeader(path.c_str(), &scenario, nullptr))
  {
    return nullptr;
  }
  auto map = std::make_unique<CKelmoraScenarioMap>(scenario);
  CKelStreamEnvFile env(path.c_str(), &scenario);
  return map->Stream(&env) ? std::move(map) : nullptr;
}

std::string ClientIdText(uint32_t id)
{
  char text[16];
  std::snprintf(text, sizeof text, "%08u", id);
  return text;
}

// The game's builder, with a guest that tries to join while the server
// loads the scenario (on the server thread, in the middle of its start).
class CJoinWhileLoading : public IKelServerBuilder
{
public:
  CJoinWhileLoading(IKelServerBuilder* inner, const CGameHarness& host, CKeptLog& log)
      : m_inner(inner), m_host(host), m_log(log)
  {
  }
  CKelServerLogic* CreateLogic(CKelServer* server) override { return m_inner->CreateLogic(server); }
  bool LoadScenario(CKelServer* server, CKelServerLogic* logic) override
  {
    CNetDPlayService service("127.0.0.1", m_host.GetPort(), &m_log);
    ky_vector<OwnerPtr<IKyNetSessEnum>> found;
    service.EnumSessions(found, CGameHarness::Application(), true, true);
    if (!found.empty())
    {
      OwnerPtr<IKyNetSession> joined(service.JoinSession(found[0].Get(), ""));
    }
    return m_inner->LoadScenario(server, logic);
  }
  bool IsNetworkGame() const override { return m_inner->IsNetworkGame(); }
  int32_t GetMaxPlayers() const override { return m_inner->GetMaxPlayers(); }

private:
  std::unique_ptr<IKelServerBuilder> m_inner;
  const CGameHarness& m_host;
  CKeptLog& m_log;
};

// Network games between this process and the helper program: the visitor
// scenario exported as "start.sg", the server environment over its folder,
// and the chat lines this process's client receives.
class ServerNetwork : public testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeVisitorScenario();
    CKelStreamEnvFile env(StartFile().c_str(), scenario->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(scenario->Stream(&env)) << env.GetError();
  }

  std::string StartFile() const { return (m_dir / "start.sg").string(); }

  IKelServerBuilder* NetworkBuilder() const
  {
    return new CKelServerBuilderFull(StartFile().c_str(), kNetworkCampaign, 2, true, false, true, 1);
  }

  // Hosts in this process; the chat lines it receives are kept.
  void Host(CGameHarness& game)
  {
    game.SetMessageHook(
        [this](const char* name, const unsigned char* bytes, int size)
        {
          CStreamBits stream(const_cast<unsigned char*>(bytes), size, false);
          if (std::string(name) == CKelChatMsg::kMsgName)
          {
            CKelChatMsg chat;
            ReadNetMsg(chat, stream);
            m_chat.emplace_back(chat.GetText());
          }
          else if (std::string(name) == CCmdBeginTurnMsg::kMsgName)
          {
            CCmdBeginTurnMsg begin;
            ReadNetMsg(begin, stream);
            m_turns.push_back(begin.GetPlayer());
          }
        });
    ASSERT_TRUE(game.StartHost(NetworkBuilder()));
    ASSERT_NE(game.GetPort(), 0);
  }

  // Version, scenario, race and lord, without starting.
  static void Lobby(CGameHarness& game, const LRaceCategory& race,
                    const LLordCategory& lordAsked = LLordCategory::L_WARRIOR)
  {
    CMenusReqVersionMsg version;
    ASSERT_TRUE(game.SendToServer(version));
    ASSERT_TRUE(game.WaitFor(CGameVersionMsg::kMsgName));
    CMenusReqInfoMsg info;
    ASSERT_TRUE(game.SendToServer(info));
    ASSERT_TRUE(game.WaitFor(CMenusAnsInfoMsg::kMsgName));
    CMenusReqRaceMsg asked(race);
    ASSERT_TRUE(game.SendToServer(asked));
    ASSERT_TRUE(game.WaitFor(CMenusAnsRaceMsg::kMsgName));
    CMenusReqLordMsg lord(lordAsked, 2, "Edda");
    ASSERT_TRUE(game.SendToServer(lord));
  }

  // Starts the helper as a guest of the game at the port; its client id.
  uint32_t JoinPeer(CGameHarness& game, std::unique_ptr<CNetPeerProcess>& peer)
  {
    peer = std::make_unique<CNetPeerProcess>(
        std::vector<std::string>{ZV_NET_PEER, "guest", std::to_string(game.GetPort()), "Gorm"});
    EXPECT_TRUE(game.PumpUntil([&] { return !peer->Line("id ").empty(); }));
    const std::string line = peer->Line("id ");
    return line.empty() ? 0 : uint32_t(std::stoul(line.substr(3)));
  }

  testing::AssertionResult PeerSays(CGameHarness& game, CNetPeerProcess& peer, const std::string& prefix,
                                    int milliseconds = 20000)
  {
    if (game.PumpUntil([&] { return !peer.Line(prefix).empty(); }, milliseconds))
    {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the peer said " << testing::PrintToString(peer.Lines())
                                       << ", the server " << testing::PrintToString(m_environment->Lines());
  }

  // The host takes the humans, the helper the undead; the host starts the
  // game, then the helper; the helper's client id.
  uint32_t StartWithPeer(CGameHarness& game, std::unique_ptr<CNetPeerProcess>& peer)
  {
    Host(game);
    Lobby(game, LRaceCategory::L_HUMAN);
    const uint32_t guest = JoinPeer(game, peer);
    peer->Send("lobby UNDEAD");
    EXPECT_TRUE(PeerSays(game, *peer, "lobby ok"));
    CMenusReqStartGameMsg start;
    EXPECT_TRUE(game.SendToServer(start));
    EXPECT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
    peer->Send("start");
    EXPECT_TRUE(PeerSays(game, *peer, "started"));
    EXPECT_TRUE(game.Settle());
    return guest;
  }

  // Reads the server's logic on its own thread.
  template <class T> T OnServer(CGameHarness& game, const std::function<T(CKelServerLogic&)>& read)
  {
    T value{};
    EXPECT_TRUE(game.RunOnServer([&] { value = read(*game.GetServer()->GetLogic()); }));
    return value;
  }

  CKelmoraID CurrentPlayer(CGameHarness& game)
  {
    return OnServer<CKelmoraID>(game,
                                [](CKelServerLogic& logic)
                                {
                                  const PlayerSlot* slot = logic.GetCurrentPlayerSlot();
                                  return slot != nullptr ? slot->playerId : CKelmoraID();
                                });
  }

  int Turn(CGameHarness& game)
  {
    return OnServer<int>(game, [](CKelServerLogic& logic) { return logic.GetCurrentTurn(); });
  }

  // Whether a computer player plays the player's slot.
  bool ComputerPlays(CGameHarness& game, const CKelmoraID& player)
  {
    return OnServer<bool>(game,
                          [&](CKelServerLogic& logic)
                          {
                            const IAi* ai = logic.FindAi(player);
                            return ai != nullptr && ai->IsActive();
                          });
  }

  // The lord of the realm on the server's map, or -1.
  int32_t RealmLordId(CGameHarness& game, const CKelmoraID& player)
  {
    return OnServer<int32_t>(game,
                             [&](CKelServerLogic& logic)
                             {
                               const auto* found = FindObjectAs<CKelPlayer>(logic.GetScenarioMap(), &player);
                               const LLordCategory* lord =
                                   found != nullptr ? found->GetLordCategory() : nullptr;
                               return lord != nullptr ? lord->GetId() : -1;
                             });
  }

  MapPosition ServerCell(CGameHarness& game, const CKelmoraID& stack)
  {
    return OnServer<MapPosition>(game,
                                 [&](CKelServerLogic& logic)
                                 {
                                   const auto* found =
                                       FindObjectAs<CKelStack>(logic.GetScenarioMap(), &stack);
                                   return found != nullptr ? *found->GetPosition() : MapPosition{-1, -1};
                                 });
  }

  // How many turns of the player the host's client has seen begin.
  int TurnsBegun(const CKelmoraID& player) const
  {
    return int(std::count(m_turns.begin(), m_turns.end(), player));
  }

  // Ends the host's turn; the turns of the others follow until the host's
  // begins again.
  testing::AssertionResult HostEndsTurn(CGameHarness& game)
  {
    const int begun = TurnsBegun(kHostPlayer);
    CReqEndTurnMsg end;
    if (!game.SendToServer(end))
    {
      return testing::AssertionFailure() << "the end of the turn was not sent";
    }
    return Back(game, begun);
  }

  // Waits until the host's turn has begun once more than the count.
  testing::AssertionResult Back(CGameHarness& game, int begun)
  {
    if (game.PumpUntil([&] { return TurnsBegun(kHostPlayer) > begun; }) && game.Settle())
    {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the host's turn did not come back; the server said "
                                       << testing::PrintToString(m_environment->Lines());
  }

  static std::string TurnOf(const CKelmoraID& player) { return "turn " + IdText(player); }

  const CKelmoraID kHostPlayer = VisitorPlayer(2);
  const CKelmoraID kGuestPlayer = VisitorPlayer(1);
  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  std::vector<std::string> m_chat;
  std::vector<CKelmoraID> m_turns;
};
}

// Two processes meet in the lobby: each takes a race, both see the player
// list, chat crosses both ways, the guest may start only after the host,
// and then it receives the running game.
TEST_F(ServerNetwork, LobbyChatAndStartAcrossProcesses)
{
  CGameHarness game;
  Host(game);
  Lobby(game, LRaceCategory::L_HUMAN);
  std::unique_ptr<CNetPeerProcess> peer;
  const uint32_t guest = JoinPeer(game, peer);
  ASSERT_NE(guest, 0u);
  peer->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  ASSERT_TRUE(PeerSays(game, *peer, "players 2 0"));
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client " + ClientIdText(guest) + " has joined as player " +
                                     IdText(VisitorPlayer(1))));

  peer->Send("chat hail from the hills");
  ASSERT_TRUE(game.PumpUntil([&] { return !m_chat.empty(); }));
  EXPECT_EQ(m_chat.front(), "hail from the hills");
  const ky_vector<LRaceCategory> both = {LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD};
  CKelChatMsg hello(both, LRaceCategory(), 0, "well met", "");
  ASSERT_TRUE(game.SendToServer(hello));
  ASSERT_TRUE(PeerSays(game, *peer, "chat well met"));

  // The guest asks first: nothing happens until the host has started.
  // Messages of a pair keep their order: once the server has answered the
  // guest's next question, an accepted start would have arrived before.
  peer->Send("start");
  peer->Send("sync");
  ASSERT_TRUE(PeerSays(game, *peer, "synced"));
  EXPECT_TRUE(peer->Line("started").empty());
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  peer->Send("start");
  ASSERT_TRUE(PeerSays(game, *peer, "started"));
  ASSERT_TRUE(PeerSays(game, *peer, "players 2 2"));
  EXPECT_EQ(peer->Finish(5000), 0);
  EXPECT_TRUE(game.PumpUntil(
      [&]
      { return m_environment->HasLine("SERVER: Client " + ClientIdText(guest) + " has left the session"); }));
}

// Only the host may remove a player; the removed guest hears that its
// session is over, and the server frees its slot.
TEST_F(ServerNetwork, OnlyTheHostKicks)
{
  CGameHarness game;
  Host(game);
  Lobby(game, LRaceCategory::L_HUMAN);
  std::unique_ptr<CNetPeerProcess> peer;
  const uint32_t guest = JoinPeer(game, peer);
  peer->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  const uint32_t host = game.GetLocalPlayer()->GetId();

  peer->Send("kick " + std::to_string(host));
  ASSERT_TRUE(game.PumpUntil(
      [&]
      {
        return m_environment->HasLine("SERVER: Client " + ClientIdText(guest) +
                                      " is not the host and may not kick a player out");
      }));
  EXPECT_TRUE(game.messageBoxes.empty());

  CReqKickOutPlayerMsg kick(guest);
  ASSERT_TRUE(game.SendToServer(kick));
  ASSERT_TRUE(PeerSays(game, *peer, "server left"));
  EXPECT_TRUE(game.PumpUntil(
      [&]
      { return m_environment->HasLine("SERVER: Client " + ClientIdText(guest) + " has left the session"); }));
  EXPECT_TRUE(game.messageBoxes.empty());
}

// While the server loads its scenario nobody may join; afterwards a guest
// gets in.
TEST_F(ServerNetwork, JoinRefusedWhileLoading)
{
  CGameHarness game;
  CKeptLog log;
  ASSERT_TRUE(game.StartHost(new CJoinWhileLoading(NetworkBuilder(), game, log)));
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"DPlayService: Error joining session 'DPERR_NONEWPLAYERS'"});
  std::unique_ptr<CNetPeerProcess> peer;
  EXPECT_NE(JoinPeer(game, peer), 0u);
}

// The hosting process dies: the guest's client hears that the server left.
TEST_F(ServerNetwork, GuestHearsTheHostDie)
{
  CNetPeerProcess peer({ZV_NET_PEER, "host", StartFile()});
  CGameHarness game;
  ASSERT_TRUE(game.PumpUntil([&] { return !peer.Line("port ").empty(); }));
  peer.Send("lobby HUMAN");
  ASSERT_TRUE(game.PumpUntil([&] { return !peer.Line("lobby ok").empty(); }));
  ASSERT_TRUE(game.StartGuest(uint16_t(std::stoi(peer.Line("port ").substr(5)))));
  Lobby(game, LRaceCategory::L_UNDEAD);
  EXPECT_TRUE(game.messageBoxes.empty());
  peer.Kill();
  ASSERT_TRUE(game.PumpUntil([&] { return !game.messageBoxes.empty(); }));
  EXPECT_EQ(game.messageBoxes.size(), 1u);
}

// A guest that vanishes leaves its slot; a new process joins the running
// game, takes the race again and receives the game.
TEST_F(ServerNetwork, GuestDropsAndRejoinsTheRunningGame)
{
  CGameHarness game;
  Host(game);
  Lobby(game, LRaceCategory::L_HUMAN);
  std::unique_ptr<CNetPeerProcess> peer;
  const uint32_t first = JoinPeer(game, peer);
  peer->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  peer->Send("start");
  ASSERT_TRUE(PeerSays(game, *peer, "started"));

  peer->Kill();
  ASSERT_TRUE(game.PumpUntil(
      [&]
      { return m_environment->HasLine("SERVER: Client " + ClientIdText(first) + " has left the session"); }));

  // The player who comes back asks for another lord: the realm keeps its
  // own, and the lobby hears which it is.
  std::unique_ptr<CNetPeerProcess> again;
  const uint32_t second = JoinPeer(game, again);
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  again->Send("lobby UNDEAD WARRIOR");
  ASSERT_TRUE(PeerSays(game, *again, "lobby ok"));
  const std::string mage = "lord " + std::to_string(LLordCategory::L_MAGE.GetId());
  EXPECT_TRUE(PeerSays(game, *again, mage));
  again->Send("start");
  ASSERT_TRUE(PeerSays(game, *again, "started"));
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client " + ClientIdText(second) + " has joined as player " +
                                     IdText(VisitorPlayer(1))));
  EXPECT_EQ(RealmLordId(game, VisitorPlayer(1)), LLordCategory::L_MAGE.GetId());
  // It waits as every other guest does: it hears whose turn runs, as all
  // heard it, not as a word kept for the player who moves.
  ASSERT_TRUE(PeerSays(game, *again, TurnOf(CurrentPlayer(game))));
  EXPECT_EQ(again->Line("turn "), TurnOf(CurrentPlayer(game)));
}

// A network game saved and hosted again: a guest already waiting in the
// lobby when the host resumes the loaded game hears that the host has
// started, so that it may start too.
TEST_F(ServerNetwork, AGuestWaitingInTheLobbyMayStartOnceTheHostResumesALoadedGame)
{
  {
    CGameHarness game;
    std::unique_ptr<CNetPeerProcess> peer;
    StartWithPeer(game, peer);
    CSaveGameMsg save("Net");
    ASSERT_TRUE(game.SendToServer(save));
    ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
    EXPECT_EQ(peer->Finish(5000), 0);
  }
  CGameHarness game;
  ASSERT_TRUE(game.StartHost(new CKelServerBuilderFull((m_dir / "Net.sg").string().c_str(), kNetworkCampaign,
                                                       2, false, false, true, 1)));
  Lobby(game, LRaceCategory::L_HUMAN);
  std::unique_ptr<CNetPeerProcess> peer;
  ASSERT_NE(JoinPeer(game, peer), 0u);
  peer->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  ASSERT_TRUE(PeerSays(game, *peer, "info 0"));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  ASSERT_TRUE(PeerSays(game, *peer, "info 1"));
  peer->Send("start");
  EXPECT_TRUE(PeerSays(game, *peer, "started"));
}

// A network game saved and hosted again: the realms of the loaded game
// keep the lords they were played with, whatever the players ask for in the
// lobby; the guest's lobby hears its realm's lord; starting and saving again
// changes no realm's lord.
TEST_F(ServerNetwork, ASavedGameHostedAgainKeepsEveryRealmsLord)
{
  const int diplomat = LLordCategory::L_DIPLOMAT.GetId();
  const int mage = LLordCategory::L_MAGE.GetId();
  {
    CGameHarness game;
    Host(game);
    Lobby(game, LRaceCategory::L_HUMAN, LLordCategory::L_DIPLOMAT);
    std::unique_ptr<CNetPeerProcess> peer;
    ASSERT_NE(JoinPeer(game, peer), 0u);
    peer->Send("lobby UNDEAD");
    ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
    CMenusReqStartGameMsg start;
    ASSERT_TRUE(game.SendToServer(start));
    ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
    peer->Send("start");
    ASSERT_TRUE(PeerSays(game, *peer, "started"));
    ASSERT_EQ(RealmLordId(game, kHostPlayer), diplomat);
    ASSERT_EQ(RealmLordId(game, kGuestPlayer), mage);
    CSaveGameMsg save("Net");
    ASSERT_TRUE(game.SendToServer(save));
    ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
    EXPECT_EQ(peer->Finish(5000), 0);
  }
  CGameHarness game;
  ASSERT_TRUE(game.StartHost(new CKelServerBuilderFull((m_dir / "Net.sg").string().c_str(), kNetworkCampaign,
                                                       2, false, false, true, 1)));
  Lobby(game, LRaceCategory::L_HUMAN, LLordCategory::L_WARRIOR);
  std::unique_ptr<CNetPeerProcess> peer;
  ASSERT_NE(JoinPeer(game, peer), 0u);
  const int lists = game.CountReceived(CPlayerListMsg::kMsgName);
  peer->Send("lobby UNDEAD WARRIOR");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  EXPECT_TRUE(PeerSays(game, *peer, "lord " + std::to_string(mage)));
  // The lobbies hear of the guest's realm and then of its lord's answer,
  // as of any guest's: they name a newcomer once a second list shows it.
  EXPECT_TRUE(game.PumpUntil([&] { return game.CountReceived(CPlayerListMsg::kMsgName) >= lists + 2; }));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  peer->Send("start");
  ASSERT_TRUE(PeerSays(game, *peer, "started"));
  CSaveGameMsg save("Again");
  ASSERT_TRUE(game.SendToServer(save));
  ASSERT_TRUE(game.WaitFor(CCmdGameSavedMsg::kMsgName));
  EXPECT_EQ(RealmLordId(game, kHostPlayer), diplomat);
  EXPECT_EQ(RealmLordId(game, kGuestPlayer), mage);
  const std::unique_ptr<CKelmoraScenarioMap> saved = ReadSavedGame((m_dir / "Again.sg").string());
  ASSERT_NE(saved, nullptr);
  for (const auto& [player, lord] : {std::pair{kHostPlayer, diplomat}, std::pair{kGuestPlayer, mage}})
  {
    const auto* realm = FindObjectAs<CKelPlayer>(saved.get(), &player);
    ASSERT_NE(realm, nullptr);
    EXPECT_EQ(realm->GetLordCategory()->GetId(), lord) << IdText(player);
  }
}

// Two processes play a game: the host walks a stack and ends its turn; the
// guest's turn comes, it walks a stack and ends its turn; each walk follows
// the path the walker's own client found, the other process's copy of the
// map agrees on it, and the round goes on with the host. A second round
// passes the same way.
TEST_F(ServerNetwork, BothProcessesPlayTheirTurns)
{
  CGameHarness game;
  std::unique_ptr<CNetPeerProcess> peer;
  ASSERT_NE(StartWithPeer(game, peer), 0u);
  ASSERT_EQ(Turn(game), 1);
  ASSERT_EQ(CurrentPlayer(game), kHostPlayer);
  EXPECT_FALSE(ComputerPlays(game, kGuestPlayer));

  const CKelmoraID walker = VisitorStack(1);
  const MapPosition from = ServerCell(game, walker);
  const MapPosition to{from.x + 2, from.y};
  const std::string where = "at " + IdText(walker) + " ";
  // The host walks its own stack the same way, and the guest sees it.
  const CKelmoraID hostWalker = VisitorStack(2);
  const MapPosition hostFrom = ServerCell(game, hostWalker);
  const MapPosition hostTo{hostFrom.x - 2, hostFrom.y};
  ASSERT_TRUE(game.WalkStack(hostWalker, hostTo));
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(ServerCell(game, hostWalker), hostTo);
  peer->Send("where " + IdText(hostWalker));
  const std::string hostWhere = "at " + IdText(hostWalker) + " ";
  ASSERT_TRUE(PeerSays(game, *peer, hostWhere));
  EXPECT_EQ(peer->Line(hostWhere), hostWhere + std::to_string(hostTo.x) + " " + std::to_string(hostTo.y));
  for (int round = 1; round <= 2; ++round)
  {
    const int begun = TurnsBegun(kHostPlayer);
    CReqEndTurnMsg end;
    ASSERT_TRUE(game.SendToServer(end));
    ASSERT_TRUE(PeerSays(game, *peer, TurnOf(kGuestPlayer)));
    ASSERT_TRUE(game.PumpUntil([&] { return peer->Count(TurnOf(kGuestPlayer)) == round; })) << round;
    EXPECT_EQ(CurrentPlayer(game), kGuestPlayer) << round;
    if (round == 1)
    {
      peer->Send("move " + IdText(walker) + " " + std::to_string(to.x) + " " + std::to_string(to.y));
      ASSERT_TRUE(game.PumpUntil([&] { return ServerCell(game, walker) == to; }, 20000))
          << testing::PrintToString(peer->Lines());
      peer->Send("where " + IdText(walker));
      ASSERT_TRUE(PeerSays(game, *peer, where));
      EXPECT_EQ(peer->Line(where), where + std::to_string(to.x) + " " + std::to_string(to.y));
    }
    // The host waits for the guest, whose slot no computer player plays.
    EXPECT_EQ(TurnsBegun(kHostPlayer), begun) << round;
    EXPECT_EQ(CurrentPlayer(game), kGuestPlayer) << round;
    peer->Send("endturn");
    ASSERT_TRUE(Back(game, begun)) << round;
    EXPECT_EQ(Turn(game), round + 1);
  }
  EXPECT_EQ(ServerCell(game, walker), to);
  for (const std::string& line : m_environment->Lines())
  {
    EXPECT_EQ(line.find("failed"), std::string::npos) << line;
  }
}

// The guest's process dies in the middle of its turn: a computer player
// takes its slot and plays its turns while it is away. A new process of
// that player rejoins the running game, takes the slot back and plays its
// turn itself.
TEST_F(ServerNetwork, AComputerPlayerHoldsADroppedGuestsSlotUntilItRejoins)
{
  CGameHarness game;
  std::unique_ptr<CNetPeerProcess> peer;
  const uint32_t first = StartWithPeer(game, peer);
  ASSERT_NE(first, 0u);
  const int begun = TurnsBegun(kHostPlayer);
  CReqEndTurnMsg end;
  ASSERT_TRUE(game.SendToServer(end));
  ASSERT_TRUE(PeerSays(game, *peer, TurnOf(kGuestPlayer)));

  peer->Kill();
  ASSERT_TRUE(Back(game, begun));
  EXPECT_EQ(Turn(game), 2);
  EXPECT_TRUE(game.PumpUntil(
      [&]
      { return m_environment->HasLine("SERVER: Client " + ClientIdText(first) + " has left the session"); }));
  // The server's line comes as it sends the news, which is still on its way
  // to the host over TCP: it arrives before the settle's answer.
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(game.CountReceived(CDisconnectMsg::kMsgName), 1);
  EXPECT_TRUE(ComputerPlays(game, kGuestPlayer));
  // The computer player goes on playing the slot.
  ASSERT_TRUE(HostEndsTurn(game));
  EXPECT_EQ(Turn(game), 3);

  std::unique_ptr<CNetPeerProcess> again;
  const uint32_t second = JoinPeer(game, again);
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  again->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *again, "lobby ok"));
  again->Send("start");
  ASSERT_TRUE(PeerSays(game, *again, "started"));
  ASSERT_TRUE(game.Settle());
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client " + ClientIdText(second) + " has joined as player " +
                                     IdText(kGuestPlayer)));
  EXPECT_FALSE(ComputerPlays(game, kGuestPlayer));

  const int before = TurnsBegun(kHostPlayer);
  ASSERT_TRUE(game.SendToServer(end));
  ASSERT_TRUE(PeerSays(game, *again, TurnOf(kGuestPlayer)));
  again->Send("where " + IdText(VisitorStack(1)));
  ASSERT_TRUE(PeerSays(game, *again, "at "));
  EXPECT_NE(again->Line("at "), "at " + IdText(VisitorStack(1)) + " none");
  EXPECT_EQ(CurrentPlayer(game), kGuestPlayer);
  EXPECT_EQ(TurnsBegun(kHostPlayer), before);
  again->Send("endturn");
  ASSERT_TRUE(Back(game, before));
  EXPECT_EQ(Turn(game), 4);
}

namespace
{
// A guest that holds a realm in the lobby holds up no one: the host's ends
// of turn pass while its computer player plays that realm, and the guest
// comes into the running game when it starts, the computer player then off.
TEST_F(ServerNetwork, AGuestInTheLobbyHoldsUpNoOne)
{
  CGameHarness game;
  Host(game);
  Lobby(game, LRaceCategory::L_HUMAN);
  std::unique_ptr<CNetPeerProcess> peer;
  JoinPeer(game, peer);
  peer->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *peer, "lobby ok"));
  CMenusReqStartGameMsg start;
  ASSERT_TRUE(game.SendToServer(start));
  ASSERT_TRUE(game.WaitFor(CStartScenarioMsg::kMsgName));
  ASSERT_TRUE(game.Settle());
  for (int turn = 1; turn <= 2; ++turn)
  {
    ASSERT_TRUE(HostEndsTurn(game)) << "turn " << turn;
    EXPECT_TRUE(ComputerPlays(game, kGuestPlayer)) << "turn " << turn;
  }
  EXPECT_EQ(Turn(game), 3);
  peer->Send("start");
  ASSERT_TRUE(PeerSays(game, *peer, "started"));
  EXPECT_TRUE(game.PumpUntil([&] { return !ComputerPlays(game, kGuestPlayer); }));
  EXPECT_EQ(CurrentPlayer(game), kHostPlayer);
}
}
