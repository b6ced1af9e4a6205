/*
 * Runs the single-process network service with one client and one server that exchange messages
 * through queues in memory. The Loopback struct builds service, session and players, and logging
 * handlers write each wake-up, event and transfer into one shared Log whose lines and deletion
 * count the tests compare. A sent message or session event is queued and wakes the receiver;
 * handlers for events and traffic run only once ReceiveMessage fetches it. Further tests pin the
 * bytes of the session events, how damaged ones are answered, and what still works when service,
 * session or players are destroyed in different orders.
 */
#include "TestMessages.h"

#include "Base/Streams/LittleEndian.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CreateSingleService.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetReception.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/IKyNetTraffic.h"
#include "Network2/NetIds.h"
#include "Network2/impl/SingleSystemMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const GUID kApp = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};

// Handlers that write what they see into a shared log; each counts its own
// deletion so that ownership can be checked.
struct Log
{
  std::vector<std::string> lines;
  int deleted = 0;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Given to a player, which deletes it in the end. The Log is held by reference and written even in
// the destructor, so it must outlive the player.
class CSystemLog : public IKyNetSystem
{
public:
  CSystemLog(Log& log, std::string who) : m_log(log), m_who(std::move(who)) {}
  ~CSystemLog() override { ++m_log.deleted; }
  void OnPlayerJoined(uint32_t id) override { m_log.Add(m_who + " joined " + std::to_string(id)); }
  void OnPlayerLeft(uint32_t id) override { m_log.Add(m_who + " left " + std::to_string(id)); }

private:
  Log& m_log;
  std::string m_who;
};

class CWakeLog : public IKyNetReception
{
public:
  CWakeLog(Log& log, std::string who) : m_log(log), m_who(std::move(who)) {}
  ~CWakeLog() override { ++m_log.deleted; }
  void OnMessagesWaiting() override { m_log.Add(m_who + " woken"); }

private:
  Log& m_log;
  std::string m_who;
};

// Unlike the two handlers above, this one does not count its deletion, so Log::deleted covers
// system and reception handlers only.
class CTrafficLog : public IKyNetTraffic
{
public:
  CTrafficLog(Log& log, std::string who) : m_log(log), m_who(std::move(who)) {}
  void OnSent(uint32_t to, uint32_t magic, uint32_t size) override
  {
    m_log.Add(m_who + " sent " + std::to_string(to) + " " + std::to_string(magic) + " " +
              std::to_string(size));
  }
  void OnReceived(uint32_t from, uint32_t magic, uint32_t size) override
  {
    m_log.Add(m_who + " received " + std::to_string(from) + " " + std::to_string(magic) + " " +
              std::to_string(size));
  }

private:
  Log& m_log;
  std::string m_who;
};

// The members are destroyed in reverse order: server, client, session, service and last the log,
// which the handlers still write to while their players go. Tests reset single members early to
// try other orders.
struct Loopback
{
  // The service comes back through a raw pointer and is owned by the OwnerPtr from then on. EXPECT
  // is used because gtest's ASSERT macros return, which does not compile in a constructor.
  Loopback()
  {
    EXPECT_TRUE(CreateSingleService(&raw, nullptr));
    service.Reset(raw);
    session.Reset(service->CreateSession(kApp, "single", nullptr));
  }
  // The session creates the player but the caller owns it. The new handlers go with the call and
  // are deleted even if the player is refused, so nothing has to be freed here.
  IKyNetPlayerClient* AddClient(const char* name = "Ilsa")
  {
    client.Reset(
        session->CreateClientPlayer(new CSystemLog(log, "client"), new CWakeLog(log, "client"), name));
    return client.Get();
  }
  IKyNetPlayerServer* AddServer()
  {
    server.Reset(session->CreateServerPlayer(new CSystemLog(log, "server"), new CWakeLog(log, "server")));
    return server.Get();
  }

  Log log;
  IKyNetService* raw = nullptr;
  OwnerPtr<IKyNetService> service;
  OwnerPtr<IKyNetSession> session;
  OwnerPtr<IKyNetPlayerClient> client;
  OwnerPtr<IKyNetPlayerServer> server;
};

// Zero bytes of the given size but for the little-endian words at their offsets.
std::vector<uint8_t> WordBytes(std::size_t size, std::initializer_list<std::pair<int, uint32_t>> words)
{
  // Starting from zeros means that a comparison also checks the bytes no word names. Each offset
  // must leave four bytes within the size.
  std::vector<uint8_t> bytes(size, 0);
  for (const auto& [offset, value] : words)
  {
    PutLE32(bytes.data() + offset, value);
  }
  return bytes;
}

// Fetches one entry from the player's queue, checks what kind it was, and returns the whole
// buffer. An event is passed to the player's system handler during this call.
std::vector<uint8_t> Received(IKyNetPlayer& player, int32_t expect, uint32_t* sender = nullptr)
{
  // ReceiveMessage is not told the buffer's length, so there must be room for the largest message.
  // The 0xEE filling shows which bytes were left unwritten.
  std::vector<uint8_t> buffer(CNetMsg::kMaxSize, 0xEE);
  uint32_t from = 0xDEAD;
  EXPECT_EQ(player.ReceiveMessage(from, buffer.data()), expect);
  if (sender)
  {
    *sender = from;
  }
  return buffer;
}
}

TEST(Loopback, OneSessionOneClientOneServer)
{
  Loopback net;
  EXPECT_TRUE(net.service->HasSession());
  // A service holds one session at a time. The second is refused, and the first keeps its name, as
  // checked below.
  EXPECT_EQ(net.service->CreateSession(kApp, "again", nullptr), nullptr);
  ky_vector<OwnerPtr<IKyNetSessEnum>> sessions;
  // The existing session is not listed, and there is none to join: a single-process session cannot
  // be found from outside.
  net.service->EnumSessions(sessions, kApp, true, false);
  EXPECT_TRUE(sessions.empty());
  EXPECT_EQ(net.service->JoinSession(nullptr, nullptr), nullptr);
  EXPECT_STREQ(net.session->GetName().c_str(), "single");

  EXPECT_EQ(net.session->GetPlayerCount(), 0);
  EXPECT_EQ(net.session->GetMaxPlayers(), 1);
  // A refused player still takes its handlers.
  EXPECT_EQ(net.session->CreateClientPlayer(new CSystemLog(net.log, "x"), new CWakeLog(net.log, "x"), ""),
            nullptr);
  // A null name is refused like the empty one above. No handlers are passed here, so the count of
  // two comes from the first refusal alone.
  EXPECT_EQ(net.session->CreateClientPlayer(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(net.log.deleted, 2);

  ASSERT_NE(net.AddClient(), nullptr);
  EXPECT_EQ(net.client->GetId(), kNetSingleClientId);
  EXPECT_TRUE(net.client->IsHost());
  EXPECT_EQ(net.client->GetSession(), net.session.Get());
  EXPECT_EQ(net.session->GetPlayerCount(), 1);
  EXPECT_EQ(net.session->GetMaxPlayers(), 1);
  // The name is valid this time, so the refusal comes from the client that already exists.
  EXPECT_EQ(net.session->CreateClientPlayer(nullptr, nullptr, "second"), nullptr);
  EXPECT_FALSE(net.client->SetName(""));
  EXPECT_TRUE(net.client->SetName("Ilsa II"));
  ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
  net.session->EnumPlayers(players);
  // An ASSERT, because the next lines index the first element.
  ASSERT_EQ(players.size(), 1u);
  EXPECT_STREQ(players[0]->GetName().c_str(), "Ilsa II");
  EXPECT_EQ(players[0]->GetId(), kNetSingleClientId);

  ASSERT_NE(net.AddServer(), nullptr);
  EXPECT_EQ(net.server->GetId(), kNetServerId);
  EXPECT_STREQ(net.server->GetName().c_str(), "");
  // There is room for one server too, and the calls for managing remote players below all answer
  // false in this session.
  EXPECT_EQ(net.session->CreateServerPlayer(nullptr, nullptr), nullptr);
  EXPECT_FALSE(net.server->DestroyRemotePlayer(kNetSingleClientId));
  EXPECT_FALSE(net.server->SetMaxPlayers(2));
  EXPECT_FALSE(net.server->AllowJoin(true));
  EXPECT_EQ(net.session->GetPlayerCount(), 1); // the server is not counted
}

TEST(Loopback, SendRulesAndFrames)
{
  Loopback net;
  net.AddClient();
  CTestOtherMsg msg(7);
  std::vector<uint8_t> frame = Frame(msg);
  EXPECT_FALSE(net.client->SendMessage(kNetServerId, frame.data())); // no server yet: lost
  net.AddServer();
  // The server is not told about a client that was there before it, whereas the client does get an
  // event for the new server.
  EXPECT_EQ(net.server->GetMessageCount(), 0);
  // Drops the wake-up caused by the server joining, so that the lines compared at the end come
  // from sends alone.
  net.log.lines.clear();

  struct Case
  {
    bool fromServer;
    uint32_t to;
    bool ok;
  };
  // The server reaches the client by its id or through the address for all players. The client
  // reaches only the server. Sending to oneself or to an unknown id fails.
  const Case cases[] = {
      {true, kNetSingleClientId, true},   {true, kNetAllPlayers, true},
      {true, kNetServerId, false},        {true, 0x1234, false},
      {false, kNetServerId, true},        {false, kNetAllPlayers, false},
      {false, kNetSingleClientId, false},
  };
  for (const Case& c : cases)
  {
    // The two players have different interface types, so one side is cast to the common base to
    // give the conditional expression a single type.
    IKyNetPlayer& from = c.fromServer ? static_cast<IKyNetPlayer&>(*net.server) : *net.client;
    EXPECT_EQ(from.SendMessage(c.to, frame.data()), c.ok) << c.fromServer << " to " << c.to;
  }
  EXPECT_EQ(net.client->GetMessageCount(), 1 + 2); // the server-joined event and two messages
  EXPECT_EQ(net.server->GetMessageCount(), 1);

  struct Bad
  {
    const char* what;
    int offset;
    uint32_t value;
  };
  // Each case spoils one word of a good frame. The magic is wrong only in its upper half,
  // 0x0001FFFF against 0x0000FFFF, while 98305 and 43 lie one outside the allowed sizes 44 to
  // 98304.
  const Bad bad[] = {
      {"magic", 0, 0x0001FFFF}, {"too large", 4, 98305}, {"below a header", 4, 43}, {"empty", 4, 0}};
  for (const Bad& b : bad)
  {
    std::vector<uint8_t> broken = frame;
    PutLE32(broken.data() + b.offset, b.value);
    EXPECT_FALSE(net.client->SendMessage(kNetServerId, broken.data())) << b.what;
  }
  EXPECT_FALSE(net.client->SendMessage(kNetServerId, nullptr));
  // Still the one message from the table above: a refused frame is neither queued nor does it wake
  // the receiver.
  EXPECT_EQ(net.server->GetMessageCount(), 1);
  EXPECT_EQ(net.log.lines, (std::vector<std::string>{"client woken", "client woken", "server woken"}));
}

TEST(Loopback, EventsComeBeforeMessagesAndCarryTheTransportsLayout)
{
  Loopback net;
  net.AddClient();
  net.client->SetTrafficHandler(new CTrafficLog(net.log, "client"));
  net.AddServer();
  net.server->SetTrafficHandler(new CTrafficLog(net.log, "server"));
  CTestOtherMsg msg(11);
  std::vector<uint8_t> frame = Frame(msg);
  ASSERT_TRUE(net.server->SendMessage(kNetAllPlayers, frame.data()));
  ASSERT_TRUE(net.client->SendMessage(kNetServerId, frame.data()));
  // The sends above have already logged their lines. From here on the log shows what receiving
  // does.
  net.log.lines.clear();

  // The server's joining is waiting ahead of its message and must be fetched first. It reaches the
  // system handler but not the traffic handler, which reports messages only.
  Received(*net.client, IKyNetPlayer::kReceiveSystem);
  uint32_t sender = 0;
  std::vector<uint8_t> got = Received(*net.client, IKyNetPlayer::kReceiveMessage, &sender);
  EXPECT_EQ(sender, kNetServerId);
  EXPECT_TRUE(std::equal(frame.begin(), frame.end(), got.begin()));
  EXPECT_EQ(got[frame.size()], 0xEE); // nothing beyond the frame is written
  Received(*net.client, IKyNetPlayer::kReceiveNothing);

  // The server leaves with a message still queued: its event jumps ahead.
  ASSERT_TRUE(net.server->SendMessage(kNetSingleClientId, frame.data()));
  net.server.Reset();
  EXPECT_EQ(net.log.deleted, 2); // the server's system and reception handlers
  // The unread message and the event for the server's leaving. A message stays readable after its
  // sender has been destroyed.
  EXPECT_EQ(net.client->GetMessageCount(), 2);
  Received(*net.client, IKyNetPlayer::kReceiveSystem);
  Received(*net.client, IKyNetPlayer::kReceiveMessage, &sender);
  // The order shows that a send wakes the receiver before it reports to the sender's traffic
  // handler. The size 48 is the 44-byte header plus the four-byte value. The second wake-up comes
  // from the server's leaving.
  EXPECT_EQ(net.log.lines,
            (std::vector<std::string>{"client joined 1", "client received 1 65535 48", "client woken",
                                      "server sent 16777215 65535 48", "client woken", "client left 1",
                                      "client received 1 65535 48"}));

  // Without a server the client's sends fail; a new server is announced again.
  EXPECT_FALSE(net.client->SendMessage(kNetServerId, frame.data()));
  net.log.lines.clear();
  net.AddServer();
  Received(*net.client, IKyNetPlayer::kReceiveSystem);
  // Works the other way round as well: the leaving client puts an event into the server's queue
  // and wakes it. That is the first entry the server gets here.
  net.client.Reset();
  Received(*net.server, IKyNetPlayer::kReceiveSystem);
  EXPECT_EQ(net.log.lines, (std::vector<std::string>{"client woken", "client joined 1", "server woken",
                                                     "server left 16777215"}));
}

TEST(Loopback, SessionEventBytes)
{
  using namespace SingleSystemMessages;
  // Compares complete events byte by byte. All three carry their type at offset 0 and the player's
  // id at 8; the destroyed event is 52 bytes long and differs at 48 between server and client.
  struct Event
  {
    const char* what;
    ky_vector<uint8_t> bytes;
    std::vector<uint8_t> expected;
  };
  // The created event's name slot at 32 stays 0.
  const Event events[] = {
      {"created", MakePlayerCreated(kNetSingleClientId),
       WordBytes(48, {{0, 3}, {4, 1}, {8, kNetSingleClientId}, {12, 1}, {24, 16}})},
      {"server destroyed", MakePlayerDestroyed(kNetServerId),
       WordBytes(52, {{0, 5}, {4, 1}, {8, kNetServerId}, {48, 0x100}})},
      {"client destroyed", MakePlayerDestroyed(kNetSingleClientId),
       WordBytes(52, {{0, 5}, {4, 1}, {8, kNetSingleClientId}, {48, 0}})},
  };
  for (const Event& e : events)
  {
    EXPECT_EQ(std::vector<uint8_t>(e.bytes.begin(), e.bytes.end()), e.expected) << e.what;
  }

  // Events shorter than their type needs are errors; unknown types are handled.
  Log log;
  CSystemLog handler(log, "h");
  struct Case
  {
    uint32_t type;
    int length;
    int32_t result;
  };
  // A result of 1 means handled, 3 too short. Type 3 needs 48 bytes and type 5 needs 52, so 47 and
  // 51 fail. In the last case even the four bytes of the type are incomplete.
  const Case cases[] = {{3, 48, 1}, {3, 47, 3}, {5, 52, 1}, {5, 51, 3}, {0x31, 4, 1}, {99, 4, 1}, {3, 3, 3}};
  for (const Case& c : cases)
  {
    // The buffer is 64 bytes in every case and only the stated length varies, so the check must go
    // by that length.
    const std::vector<uint8_t> event = WordBytes(64, {{0, c.type}, {8, 42}});
    EXPECT_EQ(DispatchSystemMessage(&handler, event.data(), c.length), c.result) << c.type << "/" << c.length;
  }
  // Without a handler the event counts as handled, and neither the null data nor the zero length
  // is turned into an error.
  EXPECT_EQ(DispatchSystemMessage(nullptr, nullptr, 0), 1);
  // The last line belongs to type 0x31. CSystemLog does not override OnSessionLost, and a lost
  // session then arrives as the server, id 1, having left.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"h joined 42", "h left 42", "h left 1"}));
}

// The session-lost event says why: a silent link, a cut one, or the host
// dropping this side; an event without the reason, or with one this side
// does not know, is a cut link. The wrong-password event names the
// address.
TEST(Loopback, SessionLostSaysWhy)
{
  // Records leaving players too, so a lost session that was also reported as a departure would
  // show up as a second entry.
  struct CLoss : IKyNetSystem
  {
    std::vector<std::string> heard;
    void OnPlayerJoined(uint32_t) override {}
    void OnPlayerLeft(uint32_t id) override { heard.push_back("left " + std::to_string(id)); }
    void OnSessionLost(NetLoss loss) override
    {
      // Indexed by the value of NetLoss, 0 to 3. A reason such as 7 must have been turned into 0
      // before it gets here, or the index would run past the four names.
      const char* const kinds[] = {"cut", "silent", "dropped", "refused"};
      heard.push_back(kinds[static_cast<uint32_t>(loss)]);
    }
    void OnWrongPassword(uint32_t address) override { heard.push_back("wrong " + std::to_string(address)); }
  };
  using namespace SingleSystemMessages;
  const ky_vector<uint8_t> silent = MakeSessionLost(NetLoss::kSilent);
  EXPECT_EQ(std::vector<uint8_t>(silent.begin(), silent.end()), WordBytes(8, {{0, 0x31}, {4, 1}}));
  const ky_vector<uint8_t> wrong = MakeWrongPassword(0x7F000009);
  EXPECT_EQ(std::vector<uint8_t>(wrong.begin(), wrong.end()), WordBytes(8, {{0, 0x32}, {4, 0x7F000009}}));
  CLoss shortWrong;
  // Four bytes hold the type but not the address, so the event is refused and the handler hears
  // nothing. A session-lost event cut to the same length is still delivered, as a cut link.
  EXPECT_EQ(DispatchSystemMessage(&shortWrong, wrong.data(), 4), 3);
  EXPECT_TRUE(shortWrong.heard.empty());
  const struct
  {
    std::vector<uint8_t> event;
    int length;
    std::string heard;
  } cases[] = {
      {std::vector<uint8_t>(silent.begin(), silent.end()), 8, "silent"},
      {WordBytes(8, {{0, 0x31}, {4, 0}}), 8, "cut"},
      {WordBytes(8, {{0, 0x31}, {4, 1}}), 4, "cut"},
      {WordBytes(8, {{0, 0x31}, {4, 7}}), 8, "cut"},
      {WordBytes(8, {{0, 0x31}, {4, 2}}), 8, "dropped"},
      {WordBytes(8, {{0, 0x31}, {4, 3}}), 8, "refused"},
      {std::vector<uint8_t>(wrong.begin(), wrong.end()), 8, "wrong 2130706441"},
  };
  for (const auto& c : cases)
  {
    // A new handler for each case, so that the comparison sees exactly one entry. The address
    // 0x7F000009 is printed in decimal as 2130706441.
    CLoss handler;
    EXPECT_EQ(DispatchSystemMessage(&handler, c.event.data(), c.length), 1);
    EXPECT_EQ(handler.heard, std::vector<std::string>{c.heard}) << c.length;
  }
}

// Each block destroys one part early and leaves the rest to the end of its scope, where the
// remaining members go in reverse order.
TEST(Loopback, AnyOrderOfDestructionIsSafe)
{
  CTestOtherMsg msg(1);
  std::vector<uint8_t> frame = Frame(msg);
  {
    Loopback net;
    net.AddClient();
    net.AddServer();
    // The players stay valid but lose their connection: GetSession gives null and sending fails.
    // The service is free again, so a new session can be created while the old players still
    // exist.
    net.session.Reset(); // players outlive their session
    EXPECT_FALSE(net.service->HasSession());
    EXPECT_EQ(net.client->GetSession(), nullptr);
    EXPECT_FALSE(net.client->SendMessage(kNetServerId, frame.data()));
    OwnerPtr<IKyNetSession> next(net.service->CreateSession(kApp, "next", nullptr));
    EXPECT_NE(next.Get(), nullptr);
  }
  {
    Loopback net;
    net.AddClient();
    // The session does not need its service to go on: a server can still join and its message
    // still reaches the client.
    net.service.Reset(); // the session outlives its service
    net.AddServer();
    EXPECT_TRUE(net.server->SendMessage(kNetSingleClientId, frame.data()));
  }
  {
    // A proxy forwards to an owner it does not own.
    Log log;
    // Declared before net and therefore destroyed after it, because the proxy held by the server
    // keeps only a pointer to this object.
    CSystemLog owner(log, "owner");
    Loopback net;
    net.AddServer();
    net.server->SetSystemHandler(new CKyNetSystemProxy(&owner));
    // The client joins after the server, so the server gets an event. Fetching it runs the proxy,
    // which calls the owner, and the line lands in this block's own log and not in net.log.
    net.AddClient();
    Received(*net.server, IKyNetPlayer::kReceiveSystem);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"owner joined 16777215"}));
  }
}
