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
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetSessEnum.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "Server/Thread/IKelServerBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const CKelmoraID kCampaign("C000CC0001");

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
    return new CKelServerBuilderFull(StartFile().c_str(), kCampaign, 2, true, false, true, 1);
  }

  // Hosts in this process; the chat lines it receives are kept.
  void Host(CGameHarness& game)
  {
    game.SetMessageHook(
        [this](const char* name, const unsigned char* bytes, int size)
        {
          if (std::string(name) == CKelChatMsg::kMsgName)
          {
            CKelChatMsg chat;
            CStreamBits stream(const_cast<unsigned char*>(bytes), size, false);
            ReadNetMsg(chat, stream);
            m_chat.emplace_back(chat.GetText());
          }
        });
    ASSERT_TRUE(game.StartHost(NetworkBuilder()));
    ASSERT_NE(game.GetPort(), 0);
  }

  // Version, scenario, race and lord, without starting.
  static void Lobby(CGameHarness& game, const LRaceCategory& race)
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
    CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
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

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  std::vector<std::string> m_chat;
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
  peer->Send("start");
  game.PumpUntil([] { return false; }, 300);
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

  std::unique_ptr<CNetPeerProcess> again;
  const uint32_t second = JoinPeer(game, again);
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  again->Send("lobby UNDEAD");
  ASSERT_TRUE(PeerSays(game, *again, "lobby ok"));
  again->Send("start");
  ASSERT_TRUE(PeerSays(game, *again, "started"));
  EXPECT_TRUE(m_environment->HasLine("SERVER: Client " + ClientIdText(second) + " has joined as player " +
                                     IdText(VisitorPlayer(1))));
}
