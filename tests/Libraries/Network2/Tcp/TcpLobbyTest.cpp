/*
 * Exercises the ways the game gets a network service: from the connection list with an address set
 * by the menu, and from lobby switches on the command line. The Lobby helper turns a list of
 * switches into an owned lobby session, which ConnectLobby then turns into a service and a
 * session, hosting or joining. Results come back through output pointers that the tests wrap in
 * owners. Some tests change environment variables, which the whole process shares, so the order of
 * those changes and the calls between them matters.
 */
#include "TcpTestNet.h"

#include "Network2/Tcp/Lobby/CKyNetFactoryDPlay.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Network2/Tcp/Lobby/DPLobbySessionInst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace tcptest;

namespace
{
// The lobby session of a command line, or none; whether the switches were
// accepted.
bool Lobby(std::vector<std::string> arguments, OwnerPtr<DPLobbySession>& out)
{
  // Switches start at index 1, as in a real command line, so a program name goes first.
  arguments.insert(arguments.begin(), "zorvath");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments)
  {
    argv.push_back(argument.c_str());
  }
  DPLobbySession* lobby = nullptr;
  const bool ok = CKyNetFactoryDPlay::GetLobbySession(&lobby, int(argv.size()), argv.data(), kApp);
  // Handed over whatever the result. A null here with a true result means no lobby was asked for.
  out.Reset(lobby);
  return ok;
}
}

TEST(TcpLobby, OneConnectionWhoseAddressTheMenuSets)
{
  ky_vector<CKyNetFactoryDPlay::Connection> connections;
  ASSERT_TRUE(CKyNetFactoryDPlay::EnumConnections(connections));
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_STREQ(connections[0].name.c_str(), "TCP/IP");
  EXPECT_TRUE(connections[0].valid);

  IKyNetService* service = nullptr;
  CKyNetFactoryDPlay::SetAddress(connections[0], "127.0.0.1:0");
  ASSERT_TRUE(CKyNetFactoryDPlay::CreateService(&service, connections[0], nullptr));
  OwnerPtr<IKyNetService> owned(service);
  EXPECT_FALSE(owned->HasSession());
  CKyNetFactoryDPlay::SetAddress(connections[0], "127.0.0.1:port");
  EXPECT_FALSE(CKyNetFactoryDPlay::CreateService(&service, connections[0], nullptr));
  // The pointer still held the first service before the failed call, so null shows that a failure
  // clears it.
  EXPECT_EQ(service, nullptr);
  CKyNetFactoryDPlay::Connection invalid;
  EXPECT_FALSE(CKyNetFactoryDPlay::CreateService(&service, invalid, nullptr));
}

// The game's service hosts on every interface, whatever address the menu
// shows, unless the environment names one; guests still connect to the
// address given.
TEST(TcpLobby, GamesHostOnEveryInterfaceUnlessTold)
{
  // Copied into a string, because changing the environment may invalidate the pointer getenv
  // returned.
  const std::string told = std::getenv("ZORVATH_LISTEN_ADDRESS") ? std::getenv("ZORVATH_LISTEN_ADDRESS") : "";
  ky_vector<CKyNetFactoryDPlay::Connection> connections;
  ASSERT_TRUE(CKyNetFactoryDPlay::EnumConnections(connections));
  CKyNetFactoryDPlay::SetAddress(connections[0], "127.0.0.1:28761");
  const auto listenHost = [&]
  {
    IKyNetService* service = nullptr;
    EXPECT_TRUE(CKyNetFactoryDPlay::CreateService(&service, connections[0], nullptr));
    OwnerPtr<IKyNetService> owned(service);
    auto* tcp = dynamic_cast<CNetDPlayService*>(owned.Get());
    EXPECT_EQ(tcp != nullptr ? tcp->GetAddress() : "", "127.0.0.1:28761");
    // The question mark can't match either expected host, so a service of another type fails the
    // checks below instead of passing for the empty host, which means every interface.
    return tcp != nullptr ? tcp->GetListenHost() : std::string("?");
  };
  unsetenv("ZORVATH_LISTEN_ADDRESS");
  EXPECT_EQ(listenHost(), "");
  setenv("ZORVATH_LISTEN_ADDRESS", "127.0.0.1", 1);
  EXPECT_EQ(listenHost(), "127.0.0.1");
  if (told.empty())
    unsetenv("ZORVATH_LISTEN_ADDRESS");
}

TEST(TcpLobby, SwitchesOfTheCommandLine)
{
  // The flags ok and lobby are separate because a command line without lobby switches is accepted
  // yet gives no session, while an incomplete set is refused.
  const struct
  {
    std::vector<std::string> arguments;
    bool ok;
    bool lobby;
    bool host;
  } cases[] = {
      {{}, true, false, false},
      {{"-NOCRASH"}, true, false, false},
      {{"-lobbyhost=:4000", "-lobbysession=Moors", "-lobbyplayer=Edda"}, true, true, true},
      {{"-LOBBYJOIN=127.0.0.1:4000", "-LOBBYPLAYER=Gorm"}, true, true, false},
      {{"-LOBBYJOIN=127.0.0.1:4000"}, false, false, false},                         // no player
      {{"-LOBBYHOST=:4000", "-LOBBYPLAYER=Edda"}, false, false, false},             // no session name
      {{"-LOBBYJOIN=127.0.0.1:x", "-LOBBYPLAYER=Gorm"}, false, false, false},       // bad port
      {{"-LOBBYHOST=:1", "-LOBBYJOIN=h:1", "-LOBBYPLAYER=G"}, false, false, false}, // both
  };
  for (const auto& c : cases)
  {
    OwnerPtr<DPLobbySession> lobby;
    EXPECT_EQ(Lobby(c.arguments, lobby), c.ok) << testing::PrintToString(c.arguments);
    ASSERT_EQ(lobby.Get() != nullptr, c.lobby) << testing::PrintToString(c.arguments);
    if (lobby)
    {
      EXPECT_EQ(lobby->IsHost(), c.host);
    }
  }
}

// A lobby starts one game that hosts and one that joins; the joining one
// finds the session and gets in with the password the lobby handed over.
TEST(TcpLobby, LaunchedGamesHostAndJoin)
{
  setenv("ZORVATH_LOBBY_PASSWORD", "tower7", 1);
  OwnerPtr<DPLobbySession> hostLobby;
  ASSERT_TRUE(Lobby({"-LOBBYHOST=127.0.0.1:0", "-LOBBYSESSION=Moors", "-LOBBYPLAYER=Edda"}, hostLobby));
  ASSERT_TRUE(hostLobby);
  EXPECT_STREQ(hostLobby->GetSessionName().c_str(), "Moors");
  EXPECT_STREQ(hostLobby->GetPlayerName().c_str(), "Edda");
  CLineLog log;
  IKyNetService* hostService = nullptr;
  IKyNetSession* hostSession = nullptr;
  ASSERT_TRUE(CKyNetFactoryDPlay::ConnectLobby(&hostService, &hostSession, &log, hostLobby.Get()));
  OwnerPtr<IKyNetService> ownedHostService(hostService);
  // Declared after the service's owner, so the session is destroyed before the service that made
  // it.
  OwnerPtr<IKyNetSession> ownedHostSession(hostSession);
  EXPECT_TRUE(hostService->HasSession());
  // Port 0 let the system choose a free one; the joining side needs the real number.
  const uint16_t port = static_cast<CNetDPlayHostSession*>(hostSession)->GetPort();

  OwnerPtr<DPLobbySession> joinLobby;
  ASSERT_TRUE(Lobby({"-LOBBYJOIN=127.0.0.1:" + std::to_string(port), "-LOBBYPLAYER=Gorm"}, joinLobby));
  IKyNetService* joinService = nullptr;
  IKyNetSession* joinSession = nullptr;
  ASSERT_TRUE(CKyNetFactoryDPlay::ConnectLobby(&joinService, &joinSession, &log, joinLobby.Get()));
  OwnerPtr<IKyNetService> ownedJoinService(joinService);
  OwnerPtr<IKyNetSession> ownedJoinSession(joinSession);
  // The join switches gave no session name, so this one came from the host.
  EXPECT_STREQ(joinSession->GetName().c_str(), "Moors");

  setenv("ZORVATH_LOBBY_PASSWORD", "wrong", 1);
  OwnerPtr<DPLobbySession> wrong;
  ASSERT_TRUE(Lobby({"-LOBBYJOIN=127.0.0.1:" + std::to_string(port), "-LOBBYPLAYER=Ulla"}, wrong));
  // Cleared once the last lobby session exists, so it doesn't reach later tests.
  unsetenv("ZORVATH_LOBBY_PASSWORD");
  EXPECT_FALSE(CKyNetFactoryDPlay::ConnectLobby(&joinService, &joinSession, &log, wrong.Get()));
  // Both pointers still held the successful join's objects, so null proves the failed call reset
  // them.
  EXPECT_EQ(joinService, nullptr);
  EXPECT_EQ(joinSession, nullptr);
  EXPECT_TRUE(log.Has("DPlayService: Error joining session 'DPERR_INVALIDPASSWORD'"));
}
