#include "TcpTestNet.h"

#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/GuestHandshake.h"
#include "Network2/Tcp/Wire/CTcpFrameReader.h"
#include "Network2/Tcp/Wire/JoinProof.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Platform/Net/CSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

using namespace tcptest;

namespace
{
// A raw message of the given total size whose body counts up from the seed.
std::vector<uint8_t> RawMessage(uint32_t size, uint8_t seed = 0)
{
  std::vector<uint8_t> bytes(size, 0);
  PutLE32(bytes.data(), CNetMsg::kMagic);
  PutLE32(bytes.data() + CNetMsg::kSizeOffset, size);
  std::strcpy(reinterpret_cast<char*>(bytes.data() + CNetMsg::kNameOffset), ".?AVCTestBlobMsg@@");
  for (uint32_t i = CNetMsg::kHeaderSize; i < size; ++i)
  {
    bytes[i] = uint8_t(seed + i);
  }
  return bytes;
}

std::vector<uint8_t> Numbered(int32_t value)
{
  CTestOtherMsg message(value);
  return Frame(message);
}

int32_t NumberOf(const CPeer::Received& received)
{
  return GetInt32LE(received.bytes.data() + CNetMsg::kHeaderSize);
}

int CountFrom(const CPeer& peer, uint32_t sender)
{
  return int(std::count_if(peer.messages.begin(), peer.messages.end(),
                           [sender](const CPeer::Received& received) { return received.sender == sender; }));
}

std::string Joined(uint32_t id)
{
  return "joined " + std::to_string(id);
}
std::string Left(uint32_t id)
{
  return "left " + std::to_string(id);
}

// A peer that speaks the frames by hand: it joins through the handshake,
// asks for a player and then sends whatever the test gives it.
struct RawGuest
{
  explicit RawGuest(uint16_t port)
  {
    GuestHandshake joined =
        GuestHandshake::Run("127.0.0.1", port, kApp, TcpBodies::kJoin, "", ShortTimings());
    socket = std::move(joined.socket);
    reader.Append(joined.received.data(), joined.received.size());
    Send(TcpFrame::Make(TcpFrame::kCreatePlayer, 0, kNetServerId, TcpBodies::EncodeText("Raw")));
    TcpFrame::Header header;
    std::vector<uint8_t> body;
    while (Read(header, body))
    {
      if (header.kind == TcpFrame::kPlayerId)
      {
        id = *TcpBodies::DecodeWord(body.data(), body.size());
        break;
      }
    }
  }
  bool Send(const std::vector<uint8_t>& bytes) { return socket.SendAll(bytes.data(), bytes.size(), 2000); }
  bool Read(TcpFrame::Header& header, std::vector<uint8_t>& body)
  {
    uint8_t buffer[4096];
    for (int round = 0; round < 200; ++round)
    {
      const uint8_t* bytes = nullptr;
      if (reader.Next(header, bytes))
      {
        body.assign(bytes, bytes + header.length);
        return true;
      }
      std::size_t moved = 0;
      if (!socket.WaitReadable(20))
      {
        continue;
      }
      if (socket.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done)
      {
        return false;
      }
      reader.Append(buffer, moved);
    }
    return false;
  }

  CSocket socket;
  CTcpFrameReader reader;
  uint32_t id = 0;
};
}

// Host and guest see the same session: names, counts, the players without
// the server, who hosts; every player hears of those who join.
TEST(TcpSession, HostAndGuestShareTheSession)
{
  TcpNet net;
  ASSERT_TRUE(net.session);
  ASSERT_NE(net.port, 0);
  ASSERT_TRUE(net.server.player && net.client.player);
  EXPECT_TRUE(net.service->HasSession());
  EXPECT_TRUE(net.client.Client()->IsHost());
  EXPECT_STREQ(net.server.player->GetName().c_str(), "SERVER");
  EXPECT_TRUE(net.server.WaitEvent(Joined(net.client.Id())));
  EXPECT_TRUE(net.server.Server()->SetMaxPlayers(8));

  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->session && guest->client.player);
  EXPECT_FALSE(guest->client.Client()->IsHost());
  const uint32_t guestId = guest->client.Id();
  EXPECT_NE(guestId, net.client.Id());
  EXPECT_TRUE(net.server.WaitEvent(Joined(guestId)));
  EXPECT_TRUE(net.client.WaitEvent(Joined(guestId)));

  for (IKyNetSession* session : {net.session.Get(), guest->session.Get()})
  {
    ASSERT_TRUE(guest->client.Until([&] { return session->GetPlayerCount() == 2; }));
    EXPECT_EQ(session->GetMaxPlayers(), 8);
    EXPECT_STREQ(session->GetName().c_str(), "Moors");
    ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
    session->EnumPlayers(players);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_STREQ(players[0]->GetName().c_str(), "Edda");
    EXPECT_STREQ(players[1]->GetName().c_str(), "Gorm");
    EXPECT_EQ(players[1]->GetId(), guestId);
  }
  // A renamed guest is listed under its new name; its own name stays.
  EXPECT_TRUE(guest->client.Client()->SetName("Gorm II"));
  EXPECT_FALSE(guest->client.Client()->SetName(""));
  ASSERT_TRUE(guest->client.Until(
      [&]
      {
        ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
        net.session->EnumPlayers(players);
        return players.size() == 2 && std::string(players[1]->GetName().c_str()) == "Gorm II";
      }));
  EXPECT_STREQ(guest->client.player->GetName().c_str(), "Gorm");

  // Only the host has a server player and only one session at a time.
  EXPECT_EQ(guest->session->CreateServerPlayer(nullptr, nullptr), nullptr);
  EXPECT_TRUE(guest->log.Has("DPlaySession: Error creating player 'DPERR_ACCESSDENIED'"));
  EXPECT_EQ(net.session->CreateServerPlayer(nullptr, nullptr), nullptr);
  EXPECT_EQ(net.service->CreateSession(kApp, "again", ""), nullptr);
  EXPECT_EQ(net.session->CreateClientPlayer(nullptr, nullptr, ""), nullptr);
}

TEST(TcpSession, SessionsNeedANameAndAShortPassword)
{
  const struct
  {
    const char* name;
    const char* password;
    bool made;
    bool listedPassword;
  } cases[] = {
      {"Moors", "", true, false},
      {"Moors", "12345678", true, true},
      {"Moors", "123456789", false, false},
      {"Moors", nullptr, false, false},
      {"", "", false, false},
  };
  for (const auto& c : cases)
  {
    CLineLog log;
    CNetDPlayService service("127.0.0.1", 0, &log, ShortTimings());
    OwnerPtr<IKyNetSession> session(service.CreateSession(kApp, c.name, c.password));
    ASSERT_EQ(session.Get() != nullptr, c.made) << c.name << "/" << (c.password ? c.password : "null");
    EXPECT_EQ(service.HasSession(), c.made);
    if (!session)
    {
      continue;
    }
    CNetDPlayService finder("127.0.0.1", static_cast<CNetDPlayHostSession*>(session.Get())->GetPort(), &log,
                            ShortTimings());
    ky_vector<OwnerPtr<IKyNetSessEnum>> withPassword;
    finder.EnumSessions(withPassword, kApp, true, true);
    ASSERT_EQ(withPassword.size(), 1u);
    EXPECT_EQ(withPassword[0]->HasPassword(), c.listedPassword);
    ky_vector<OwnerPtr<IKyNetSessEnum>> without;
    finder.EnumSessions(without, kApp, true, false);
    EXPECT_EQ(without.size(), c.listedPassword ? 0u : 1u);
    ky_vector<OwnerPtr<IKyNetSessEnum>> otherGame;
    finder.EnumSessions(otherGame, GUID{9, 9, 9, {}}, true, true);
    EXPECT_TRUE(otherGame.empty());
  }
}

// The server reaches one client or all, the host's own client included; a
// client reaches only the server; each receiver learns the sender.
TEST(TcpSession, MessagesGoWhereTheyAreSent)
{
  TcpNet net;
  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->client.player);
  const uint32_t guestId = guest->client.Id();
  ASSERT_TRUE(net.server.WaitEvent(Joined(guestId)));

  ASSERT_TRUE(net.server.player->SendMessage(kNetAllPlayers, Numbered(1).data()));
  ASSERT_TRUE(net.server.player->SendMessage(guestId, Numbered(2).data()));
  ASSERT_TRUE(net.server.player->SendMessage(net.client.Id(), Numbered(3).data()));
  ASSERT_TRUE(guest->client.player->SendMessage(kNetServerId, Numbered(4).data()));
  ASSERT_TRUE(net.client.player->SendMessage(kNetServerId, Numbered(5).data()));
  ASSERT_TRUE(guest->client.Until([&] { return guest->client.messages.size() == 2; }));
  ASSERT_TRUE(net.client.Until([&] { return net.client.messages.size() == 2; }));
  ASSERT_TRUE(net.server.Until([&] { return net.server.messages.size() == 2; }));
  EXPECT_EQ(NumberOf(guest->client.messages[0]), 1);
  EXPECT_EQ(NumberOf(guest->client.messages[1]), 2);
  EXPECT_EQ(guest->client.messages[0].sender, kNetServerId);
  EXPECT_EQ(NumberOf(net.client.messages[0]), 1);
  EXPECT_EQ(NumberOf(net.client.messages[1]), 3);
  for (const CPeer::Received& received : net.server.messages)
  {
    EXPECT_EQ(received.sender, NumberOf(received) == 4 ? guestId : net.client.Id());
  }

  const struct
  {
    IKyNetPlayer* from;
    uint32_t to;
  } refused[] = {
      {net.server.player.Get(), kNetServerId},
      {guest->client.player.Get(), guestId},
      {guest->client.player.Get(), kNetAllPlayers},
      {net.client.player.Get(), guestId},
  };
  for (const auto& c : refused)
  {
    EXPECT_FALSE(c.from->SendMessage(c.to, Numbered(9).data())) << c.to;
  }
  EXPECT_FALSE(net.server.player->SendMessage(4242, Numbered(9).data()));
  EXPECT_TRUE(net.log.Has("DPlayPlayer: Error sending message 'DPERR_INVALIDPLAYER'"));
}

// Joins are refused while the host does not let anyone in, when the session
// is full, with a wrong password and for another application; the joining
// side logs why. The right password gets in.
TEST(TcpSession, JoinsAreRefusedWithTheirReasons)
{
  const struct
  {
    const char* what;
    const char* password;
    const char* tried;
    bool closed;
    int maximum;
    GUID app;
    const char* line;
  } cases[] = {
      {"closed (loading)", "", "", true, 0, kApp, "DPlayService: Error joining session 'DPERR_NONEWPLAYERS'"},
      {"full", "", "", false, 1, kApp, "DPlayService: Error joining session 'DPERR_CANTADDPLAYER'"},
      {"bad password", "tower7", "tower8", false, 0, kApp,
       "DPlayService: Error joining session 'DPERR_INVALIDPASSWORD'"},
      {"no password", "tower7", "", false, 0, kApp,
       "DPlayService: Error joining session 'DPERR_INVALIDPASSWORD'"},
      {"other application", "", "", false, 0, GUID{5, 5, 5, {}},
       "DPlayService: Error joining session 'DPERR_UNKNOWNAPPLICATION'"},
      {"right password", "tower7", "tower7", false, 0, kApp, nullptr},
  };
  for (const auto& c : cases)
  {
    TcpNet net(c.password);
    ASSERT_TRUE(net.server.player) << c.what;
    if (c.closed)
    {
      EXPECT_TRUE(net.server.Server()->AllowJoin(false));
    }
    if (c.maximum)
    {
      EXPECT_TRUE(net.server.Server()->SetMaxPlayers(c.maximum));
    }
    std::unique_ptr<Guest> guest = net.Join(c.tried, "Gorm", c.app);
    EXPECT_EQ(guest->session.Get() != nullptr, c.line == nullptr) << c.what;
    if (c.line)
    {
      EXPECT_TRUE(guest->log.Has(c.line)) << c.what << ": " << testing::PrintToString(guest->log.Lines());
      EXPECT_FALSE(guest->service->HasSession()) << c.what;
    }
    else
    {
      EXPECT_TRUE(guest->client.player) << c.what;
    }
  }
}

// Only the answer to the challenge travels: the password is nowhere in the
// bytes a joining side sends, and the answer is the hash over the nonce
// the host chose and the password.
TEST(TcpSession, PasswordNeverTravelsInTheClear)
{
  CSocket listener = CSocket::Listen("127.0.0.1", 0);
  ASSERT_TRUE(listener.IsValid());
  const uint16_t port = listener.GetLocalPort();
  const auto nonce = JoinProof::MakeNonce();
  ASSERT_TRUE(nonce);
  std::vector<uint8_t> heard;
  std::vector<uint8_t> proof;
  std::thread host(
      [&]
      {
        CSocket peer;
        for (int i = 0; i < 300 && !peer.IsValid(); ++i)
        {
          listener.WaitReadable(10);
          peer = listener.Accept();
        }
        CTcpFrameReader reader;
        uint8_t buffer[1024];
        for (int round = 0; round < 300 && proof.empty(); ++round)
        {
          std::size_t moved = 0;
          if (!peer.WaitReadable(10) || peer.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done)
          {
            continue;
          }
          heard.insert(heard.end(), buffer, buffer + moved);
          reader.Append(buffer, moved);
          TcpFrame::Header header;
          const uint8_t* body = nullptr;
          while (reader.Next(header, body))
          {
            if (header.kind == TcpFrame::kHello)
            {
              const auto challenge = TcpFrame::Make(TcpFrame::kChallenge, 1, 0, nonce->data(), nonce->size());
              peer.SendAll(challenge.data(), challenge.size(), 1000);
            }
            else if (header.kind == TcpFrame::kProof)
            {
              proof.assign(body, body + header.length);
            }
          }
        }
        const auto refuse = TcpFrame::Make(TcpFrame::kRefuse, 1, 0, TcpBodies::EncodeWord(0x88770154));
        peer.SendAll(refuse.data(), refuse.size(), 1000);
      });
  CLineLog log;
  CNetDPlayService service("127.0.0.1", port, &log, ShortTimings());
  TcpBodies::Description description;
  description.application = kApp;
  const CNetDPlaySessEnum listed(description);
  EXPECT_EQ(service.JoinSession(&listed, "Sesame12"), nullptr);
  host.join();
  EXPECT_TRUE(log.Has("DPlayService: Error joining session 'DPERR_INVALIDPASSWORD'"));
  const CSha256::Digest expected = JoinProof::MakeProof(*nonce, "Sesame12");
  EXPECT_EQ(proof, std::vector<uint8_t>(expected.begin(), expected.end()));
  const std::string bytes(heard.begin(), heard.end());
  EXPECT_EQ(bytes.find("Sesame12"), std::string::npos);
  EXPECT_EQ(bytes.find("Sesame"), std::string::npos);
}

// One side of a handshake spoken by hand against a real host: it keeps
// every byte the host sent.
struct HandSpoken
{
  HandSpoken(uint16_t port, uint8_t purpose) : HandSpoken(CSocket::Connect("127.0.0.1", port, 5000), purpose)
  {
  }
  // Without a purpose the connection says nothing.
  HandSpoken(CSocket connected, std::optional<uint8_t> purpose) : socket(std::move(connected))
  {
    if (!purpose)
      return;
    TcpBodies::Hello hello;
    hello.application = kApp;
    hello.version = TcpFrame::kProtocolVersion;
    hello.purpose = *purpose;
    Send(TcpFrame::Make(TcpFrame::kHello, 0, kNetServerId, TcpBodies::EncodeHello(hello)));
  }
  bool Send(const std::vector<uint8_t>& bytes) { return socket.SendAll(bytes.data(), bytes.size(), 2000); }
  // The next frame other than a heartbeat, within five seconds.
  bool Read(TcpFrame::Header& header, std::vector<uint8_t>& body)
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    uint8_t buffer[4096];
    for (;;)
    {
      const uint8_t* bytes = nullptr;
      if (reader.Next(header, bytes))
      {
        if (header.kind == TcpFrame::kHeartbeat)
          continue;
        body.assign(bytes, bytes + header.length);
        return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      std::size_t moved = 0;
      if (left.count() <= 0 || !socket.WaitReadable(int(left.count())) ||
          socket.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done)
      {
        return false;
      }
      heard.insert(heard.end(), buffer, buffer + moved);
      reader.Append(buffer, moved);
    }
  }
  // The nonce of the challenge the host sends first.
  std::optional<JoinProof::Nonce> Challenge()
  {
    TcpFrame::Header header;
    std::vector<uint8_t> body;
    if (!Read(header, body) || header.kind != TcpFrame::kChallenge || body.size() != JoinProof::kNonceSize)
      return std::nullopt;
    JoinProof::Nonce nonce;
    std::memcpy(nonce.data(), body.data(), nonce.size());
    return nonce;
  }
  // The host's answer to a proof: the kind of frame and, for a refusal, its
  // result.
  std::pair<uint32_t, uint32_t> Answer(const CSha256::Digest& proof)
  {
    Send(TcpFrame::Make(TcpFrame::kProof, 0, kNetServerId, proof.data(), proof.size()));
    TcpFrame::Header header;
    std::vector<uint8_t> body;
    if (!Read(header, body))
      return {0, 0};
    const auto word = TcpBodies::DecodeWord(body.data(), body.size());
    return {header.kind, header.kind == TcpFrame::kRefuse && word ? *word : 0};
  }

  CSocket socket;
  CTcpFrameReader reader;
  std::vector<uint8_t> heard;
};

// The host of a session with a password never sends it: not in the listing,
// the challenge, the welcome nor what follows. Each join gets a fresh
// nonce, so the answer overheard on one join does not open another.
TEST(TcpSession, HostNeverSendsThePasswordAndChallengesAfresh)
{
  TcpNet net("Sesame12");
  ASSERT_TRUE(net.session);
  std::string everything;
  const auto keep = [&](const HandSpoken& side) { everything.append(side.heard.begin(), side.heard.end()); };

  HandSpoken query(net.port, TcpBodies::kQuery);
  TcpFrame::Header header;
  std::vector<uint8_t> body;
  ASSERT_TRUE(query.Read(header, body));
  ASSERT_EQ(header.kind, uint32_t(TcpFrame::kSessionInfo));
  const auto described = TcpBodies::DecodeDescription(body.data(), body.size());
  ASSERT_TRUE(described);
  EXPECT_NE(described->flags & TcpBodies::kPasswordRequired, 0u);
  keep(query);

  HandSpoken first(net.port, TcpBodies::kJoin);
  const auto overheard = first.Challenge();
  ASSERT_TRUE(overheard);
  const CSha256::Digest proof = JoinProof::MakeProof(*overheard, "Sesame12");
  ASSERT_EQ(first.Answer(proof).first, uint32_t(TcpFrame::kWelcome));
  ASSERT_TRUE(
      first.Send(TcpFrame::Make(TcpFrame::kCreatePlayer, 0, kNetServerId, TcpBodies::EncodeText("Ear"))));
  ASSERT_TRUE(first.Read(header, body));
  EXPECT_EQ(header.kind, uint32_t(TcpFrame::kPlayerId));
  ASSERT_TRUE(net.server.player->SendMessage(kNetAllPlayers, Numbered(5).data()));
  ASSERT_TRUE(first.Read(header, body));
  keep(first);

  HandSpoken replay(net.port, TcpBodies::kJoin);
  const auto fresh = replay.Challenge();
  ASSERT_TRUE(fresh);
  EXPECT_NE(*fresh, *overheard);
  EXPECT_EQ(replay.Answer(proof), std::make_pair(uint32_t(TcpFrame::kRefuse), DPlayResult::kInvalidPassword));
  keep(replay);

  EXPECT_EQ(everything.find("Sesame"), std::string::npos);
}

// A host that is slow to answer sends heartbeats first; the joining side
// waits through them for the welcome.
TEST(TcpSession, HeartbeatsDuringTheHandshakeAreSkipped)
{
  CSocket listener = CSocket::Listen("127.0.0.1", 0);
  ASSERT_TRUE(listener.IsValid());
  const uint16_t port = listener.GetLocalPort();
  std::thread host(
      [&]
      {
        CSocket peer;
        for (int i = 0; i < 300 && !peer.IsValid(); ++i)
        {
          listener.WaitReadable(10);
          peer = listener.Accept();
        }
        TcpBodies::Description description;
        description.application = kApp;
        description.name = "Slow";
        const std::vector<uint8_t> beat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);
        const std::vector<uint8_t> welcome =
            TcpFrame::Make(TcpFrame::kWelcome, 1, 0, TcpBodies::EncodeDescription(description));
        std::vector<uint8_t> answer = beat;
        answer.insert(answer.end(), beat.begin(), beat.end());
        answer.insert(answer.end(), welcome.begin(), welcome.end());
        peer.SendAll(answer.data(), answer.size(), 1000);
        peer.WaitReadable(2000); // until the joining side is done with it
      });
  CLineLog log;
  CNetDPlayService service("127.0.0.1", port, &log, ShortTimings());
  TcpBodies::Description description;
  description.application = kApp;
  const CNetDPlaySessEnum listed(description);
  OwnerPtr<IKyNetSession> session(service.JoinSession(&listed, ""));
  const std::string name = session ? session->GetName().c_str() : "";
  session.Reset();
  host.join();
  EXPECT_EQ(name, "Slow") << testing::PrintToString(log.Lines());
}

// Ten thousand messages of each pair arrive in the order they were sent,
// while all three senders send at once.
TEST(TcpSession, TenThousandMessagesKeepTheirOrderPerPair)
{
  constexpr int kCount = 10000;
  TcpNet net;
  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->client.player);
  const uint32_t guestId = guest->client.Id();
  ASSERT_TRUE(net.server.WaitEvent(Joined(guestId)));

  std::atomic<int> failed{0};
  std::thread guestSender(
      [&]
      {
        for (int i = 0; i < kCount; ++i)
          failed += guest->client.player->SendMessage(kNetServerId, Numbered(i).data()) ? 0 : 1;
      });
  std::thread hostSender(
      [&]
      {
        for (int i = 0; i < kCount; ++i)
          failed += net.client.player->SendMessage(kNetServerId, Numbered(i).data()) ? 0 : 1;
      });
  for (int i = 0; i < kCount; ++i)
  {
    ASSERT_TRUE(net.server.player->SendMessage(guestId, Numbered(i).data()));
  }
  guestSender.join();
  hostSender.join();
  EXPECT_EQ(failed.load(), 0);
  ASSERT_TRUE(net.server.Until([&] { return int(net.server.messages.size()) == 2 * kCount; }, 60000));
  ASSERT_TRUE(guest->client.Until([&] { return int(guest->client.messages.size()) == kCount; }, 60000));
  for (const uint32_t sender : {guestId, net.client.Id()})
  {
    int next = 0;
    for (const CPeer::Received& received : net.server.messages)
    {
      if (received.sender == sender)
      {
        ASSERT_EQ(NumberOf(received), next++) << sender;
      }
    }
    EXPECT_EQ(next, kCount);
  }
  for (int i = 0; i < kCount; ++i)
  {
    ASSERT_EQ(NumberOf(guest->client.messages[std::size_t(i)]), i);
  }
}

// The largest message crosses whole both ways; one byte more is refused by
// the sender and nothing arrives.
TEST(TcpSession, LargestMessagePassesOneByteMoreIsRefused)
{
  TcpNet net;
  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->client.player);
  ASSERT_TRUE(net.server.WaitEvent(Joined(guest->client.Id())));
  const std::vector<uint8_t> largest = RawMessage(CNetMsg::kMaxSize, 3);
  const std::vector<uint8_t> tooLarge = RawMessage(CNetMsg::kMaxSize + 1, 3);
  EXPECT_FALSE(guest->client.player->SendMessage(kNetServerId, tooLarge.data()));
  EXPECT_FALSE(net.server.player->SendMessage(guest->client.Id(), tooLarge.data()));
  ASSERT_TRUE(guest->client.player->SendMessage(kNetServerId, largest.data()));
  ASSERT_TRUE(net.server.player->SendMessage(guest->client.Id(), largest.data()));
  ASSERT_TRUE(net.server.Until([&] { return CountFrom(net.server, guest->client.Id()) == 1; }));
  ASSERT_TRUE(guest->client.Until([&] { return guest->client.messages.size() == 1; }));
  EXPECT_EQ(net.server.messages.back().bytes, largest);
  EXPECT_EQ(guest->client.messages.back().bytes, largest);
  // Only they came: the messages sent after them arrive next, both ways.
  ASSERT_TRUE(guest->client.player->SendMessage(kNetServerId, Numbered(4).data()));
  ASSERT_TRUE(net.server.player->SendMessage(guest->client.Id(), Numbered(4).data()));
  ASSERT_TRUE(net.server.Until([&] { return CountFrom(net.server, guest->client.Id()) >= 2; }));
  ASSERT_TRUE(guest->client.Until([&] { return guest->client.messages.size() >= 2; }));
  ASSERT_EQ(CountFrom(net.server, guest->client.Id()), 2);
  ASSERT_EQ(guest->client.messages.size(), 2u);
  EXPECT_EQ(NumberOf(net.server.messages.back()), 4);
  EXPECT_EQ(NumberOf(guest->client.messages.back()), 4);
  EXPECT_TRUE(guest->log.Lines().empty());
}

// A peer that sends a damaged frame loses its connection, with a line in
// the host's log, and its player leaves; one that speaks for another player
// has that message dropped.
TEST(TcpSession, DamagedFramesDropTheConnection)
{
  CTestOtherMsg message(1);
  const struct
  {
    const char* what;
    int offset; // where in the data frame a word is changed; -1: the sender
    uint32_t value;
    const char* line;
    bool drops;
  } cases[] = {
      {"bad magic", 0, 0x0BADF00D, "DPlaySession: Error frame invalid magic 'ERROR NOT FOUND'", true},
      {"too large", 4, TcpFrame::kMaxBody + 1, "DPlaySession: Error frame too large 'ERROR NOT FOUND'", true},
      {"size disagrees", TcpFrame::kHeaderSize + 4, 60,
       "DPlayPlayer: Error normal messages invalid size 'ERROR NOT FOUND'", true},
      {"another sender", -1, 0, "DPlaySession: Error invalid sender 'ERROR NOT FOUND'", false},
  };
  for (const auto& c : cases)
  {
    TcpNet net;
    RawGuest raw(net.port);
    ASSERT_NE(raw.id, 0u) << c.what;
    ASSERT_TRUE(net.server.WaitEvent(Joined(raw.id))) << c.what;
    std::vector<uint8_t> frame = TcpFrame::Make(TcpFrame::kData, raw.id, kNetServerId, Frame(message));
    if (c.offset >= 0)
    {
      PutLE32(frame.data() + c.offset, c.value);
    }
    else
    {
      PutLE32(frame.data() + 12, net.client.Id());
    }
    ASSERT_TRUE(raw.Send(frame)) << c.what;
    ASSERT_TRUE(net.server.Until([&] { return net.log.Has(c.line); })) << c.what;
    EXPECT_EQ(net.server.WaitEvent(Left(raw.id), c.drops ? 5000 : 200), c.drops) << c.what;
    EXPECT_TRUE(net.server.messages.empty()) << c.what;
  }
}

// A peer that falls silent is dropped after the dead-peer time, with a log
// line; a live but idle guest is kept by its heartbeats.
TEST(TcpSession, SilentPeersAreDroppedIdleOnesKept)
{
  TcpNet net;
  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->client.player);
  RawGuest silent(net.port);
  ASSERT_NE(silent.id, 0u);
  ASSERT_TRUE(net.server.WaitEvent(Joined(silent.id)));
  ASSERT_TRUE(net.server.WaitEvent(Left(silent.id), 5000));
  EXPECT_TRUE(net.log.Has("DPlaySession: Error peer timed out 'DPERR_CONNECTIONLOST'"));
  // Three dead-peer times of nothing to say.
  net.server.Until([] { return false; }, 3 * ShortTimings().deadPeerMs);
  EXPECT_FALSE(net.server.HasEvent(Left(guest->client.Id())));
  EXPECT_TRUE(guest->client.player->SendMessage(kNetServerId, Numbered(8).data()));
  EXPECT_TRUE(net.server.Until([&] { return CountFrom(net.server, guest->client.Id()) == 1; }));
}

// A connection that only sends heartbeats and never its hello is closed
// after the handshake time, with a log line; a guest that said hello stays.
TEST(TcpSession, PeerThatNeverSaysHelloIsDropped)
{
  TcpNet net;
  CSocket mute = CSocket::Connect("127.0.0.1", net.port, 2000);
  ASSERT_TRUE(mute.IsValid());
  std::unique_ptr<Guest> guest = net.Join();
  ASSERT_TRUE(guest->client.player);
  const std::vector<uint8_t> beat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);
  bool closed = false;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * ShortTimings().handshakeMs);
  while (!closed && std::chrono::steady_clock::now() < deadline)
  {
    closed = !mute.SendAll(beat.data(), beat.size(), 500);
    if (!closed && mute.WaitReadable(50))
    {
      uint8_t buffer[256];
      std::size_t moved = 0;
      closed = mute.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done;
    }
  }
  EXPECT_TRUE(closed) << "the host keeps a connection that never said hello";
  EXPECT_TRUE(net.log.Has("DPlaySession: Error peer sent no hello 'DPERR_TIMEOUT'"));
  EXPECT_FALSE(net.server.HasEvent(Left(guest->client.Id())));
  EXPECT_TRUE(guest->client.player->SendMessage(kNetServerId, Numbered(8).data()));
  EXPECT_TRUE(net.server.Until([&] { return CountFrom(net.server, guest->client.Id()) == 1; }));
}

// A connection to the host on 127.0.0.1 from another address of the
// loopback (127.0.0.<last>), as a stranger on another machine would come.
CSocket ConnectFrom(int last, uint16_t port)
{
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from = {};
  from.sin_family = AF_INET;
  from.sin_addr.s_addr = htonl((127u << 24) | static_cast<uint32_t>(last));
  sockaddr_in to = {};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
  {
    if (fd >= 0)
      close(fd);
    return CSocket();
  }
  return CSocket(fd);
}

// How many of the sockets the host still holds open; those it closed read
// as closed.
int StillOpen(std::vector<CSocket>& sockets)
{
  int open = 0;
  for (CSocket& socket : sockets)
  {
    uint8_t byte = 0;
    std::size_t moved = 0;
    const bool gone = socket.WaitReadable(100) && socket.Receive(&byte, 1, moved) != CSocket::IoResult::Done;
    open += gone ? 0 : 1;
  }
  return open;
}

// A flood of connections from many addresses fills the session's links and
// no more: those past the limit are closed at once with a log line. Once
// the flood is gone, a guest joins as before.
TEST(TcpSession, FloodOfLinksIsBounded)
{
  TcpNet net;
  std::vector<CSocket> flood;
  for (int i = 0; i < 3 * static_cast<int>(ShortTimings().maxLinks); ++i)
  {
    flood.push_back(ConnectFrom(2 + i, net.port));
    ASSERT_TRUE(flood.back().IsValid()) << i;
  }
  ASSERT_TRUE(net.server.Until(
      [&] { return net.log.Has("DPlaySession: Error too many links 'DPERR_CANTADDPLAYER'"); }));
  EXPECT_LE(StillOpen(flood), static_cast<int>(ShortTimings().maxLinks));
  flood.clear();
  std::unique_ptr<Guest> guest;
  ASSERT_TRUE(net.server.Until(
      [&]
      {
        guest = net.Join();
        return guest->client.player.Get() != nullptr;
      }));
}

// A stranger that connects again and again from one address and never says
// hello holds only a few links, those past its address's share closed with
// a log line; meanwhile players from another address join, and a player
// that left comes back under its own name.
TEST(TcpSession, StrangerReconnectingLeavesRoomForPlayers)
{
  TcpNet net;
  std::unique_ptr<Guest> leaving = net.Join("", "Gorm");
  ASSERT_TRUE(leaving->client.player);
  const int share = static_cast<int>(ShortTimings().maxWaitingPerAddress);
  std::vector<CSocket> stranger;
  for (int i = 0; i < 3 * static_cast<int>(ShortTimings().maxLinks); ++i)
  {
    stranger.push_back(ConnectFrom(9, net.port));
    ASSERT_TRUE(stranger.back().IsValid()) << i;
  }
  ASSERT_TRUE(net.server.Until(
      [&]
      {
        return net.log.Has("DPlaySession: Error too many links waiting for their hello from one address "
                           "'DPERR_CANTADDPLAYER'");
      }));
  EXPECT_LE(StillOpen(stranger), share);
  EXPECT_FALSE(net.log.Has("DPlaySession: Error too many links 'DPERR_CANTADDPLAYER'"));
  std::vector<std::unique_ptr<Guest>> newcomers;
  for (const char* name : {"Ulla", "Tova", "Ivar"})
  {
    newcomers.push_back(net.Join("", name));
    EXPECT_TRUE(newcomers.back()->client.player) << name;
  }
  const uint32_t gone = leaving->client.Id();
  leaving.reset();
  ASSERT_TRUE(net.server.WaitEvent(Left(gone), 5000));
  // The stranger keeps knocking while the player comes back.
  stranger.push_back(ConnectFrom(9, net.port));
  std::unique_ptr<Guest> back = net.Join("", "Gorm");
  ASSERT_TRUE(back->client.player);
  EXPECT_TRUE(back->client.player->SendMessage(kNetServerId, Numbered(8).data()));
  EXPECT_TRUE(net.server.Until([&] { return CountFrom(net.server, back->client.Id()) == 1; }));
}

// A stranger on another address of the loopback that joins over and over
// and keeps each link alive with heartbeats but never makes a player: one
// thread of its own, counting the answers to its joins.
class CStranger
{
public:
  explicit CStranger(uint16_t port) : m_thread([this, port] { Run(port); }) {}
  ~CStranger()
  {
    m_stop = true;
    m_thread.join();
  }
  int Answers() const { return m_answers; }
  int Welcomes() const { return m_welcomes; }

private:
  struct Link
  {
    CSocket socket;
    CTcpFrameReader reader;
  };

  void Run(uint16_t port)
  {
    TcpBodies::Hello hello;
    hello.application = kApp;
    hello.version = TcpFrame::kProtocolVersion;
    hello.purpose = TcpBodies::kJoin;
    const std::vector<uint8_t> helloFrame =
        TcpFrame::Make(TcpFrame::kHello, 0, kNetServerId, TcpBodies::EncodeHello(hello));
    const std::vector<uint8_t> beat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);
    std::vector<std::unique_ptr<Link>> links;
    while (!m_stop)
    {
      auto link = std::make_unique<Link>();
      link->socket = ConnectFrom(9, port);
      if (link->socket.IsValid() && link->socket.SendAll(helloFrame.data(), helloFrame.size(), 500))
      {
        links.push_back(std::move(link));
      }
      std::erase_if(links, [&](const std::unique_ptr<Link>& held)
                    { return !held->socket.SendAll(beat.data(), beat.size(), 500) || !Read(*held); });
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Reads what came; false once the host has closed the link.
  bool Read(Link& link)
  {
    uint8_t buffer[1024];
    std::size_t moved = 0;
    while (link.socket.WaitReadable(0))
    {
      if (link.socket.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done)
      {
        return false;
      }
      link.reader.Append(buffer, moved);
    }
    TcpFrame::Header header;
    const uint8_t* body = nullptr;
    while (link.reader.Next(header, body))
    {
      m_welcomes += header.kind == TcpFrame::kWelcome ? 1 : 0;
      m_answers += header.kind == TcpFrame::kWelcome || header.kind == TcpFrame::kRefuse ? 1 : 0;
    }
    return true;
  }

  std::atomic<bool> m_stop{false};
  std::atomic<int> m_answers{0};
  std::atomic<int> m_welcomes{0};
  std::thread m_thread;
};

// A stranger joins a four-player host over and over and holds its links
// with heartbeats, making no player: it holds one seat at most, and that
// only for a handshake's step. A player still joins, and a player who left
// comes back.
TEST(TcpSession, StrangerJoiningOverAndOverHoldsNoSeats)
{
  TcpNet net;
  // The server, the host's client and three guests.
  ASSERT_TRUE(net.server.Server()->SetMaxPlayers(5));
  std::unique_ptr<Guest> leaving = net.Join("", "Gorm");
  ASSERT_TRUE(leaving->client.player);
  CStranger stranger(net.port);
  // Its refused links wait for their handshake's end before it is let in
  // again.
  ASSERT_TRUE(net.server.Until([&] { return stranger.Answers() >= 3; }, 4 * ShortTimings().handshakeMs));
  std::unique_ptr<Guest> newcomer = net.Join("", "Ulla");
  EXPECT_TRUE(newcomer->client.player) << testing::PrintToString(newcomer->log.Lines());
  const uint32_t gone = leaving->client.Id();
  leaving.reset();
  ASSERT_TRUE(net.server.WaitEvent(Left(gone), 5000));
  std::unique_ptr<Guest> back = net.Join("", "Gorm");
  ASSERT_TRUE(back->client.player) << testing::PrintToString(back->log.Lines());
  EXPECT_TRUE(back->client.player->SendMessage(kNetServerId, Numbered(8).data()));
  EXPECT_TRUE(net.server.Until([&] { return CountFrom(net.server, back->client.Id()) == 1; }));
  // The stranger's joined links are dropped, not kept.
  EXPECT_TRUE(net.server.Until(
      [&] { return net.log.Has("DPlaySession: Error joined peer made no player 'DPERR_TIMEOUT'"); },
      4 * ShortTimings().handshakeMs));
  EXPECT_GE(stranger.Welcomes(), 1);
}

// Once the host closes joining (the game has ended), a guest already in
// makes no further players: its request is refused and nobody hears of one.
TEST(TcpSession, NoNewPlayersAfterJoiningIsClosed)
{
  TcpNet net;
  RawGuest raw(net.port);
  ASSERT_NE(raw.id, 0u);
  ASSERT_TRUE(net.server.WaitEvent(Joined(raw.id)));
  ASSERT_TRUE(net.server.Server()->AllowJoin(false));
  ASSERT_TRUE(
      raw.Send(TcpFrame::Make(TcpFrame::kCreatePlayer, 0, kNetServerId, TcpBodies::EncodeText("Extra"))));
  TcpFrame::Header header;
  std::vector<uint8_t> body;
  bool refused = false;
  while (!refused && raw.Read(header, body))
    refused = header.kind == TcpFrame::kRefuse;
  ASSERT_TRUE(refused);
  EXPECT_EQ(TcpBodies::DecodeWord(body.data(), body.size()).value_or(0), DPlayResult::kNoNewPlayers);
  EXPECT_EQ(net.session->GetPlayerCount(), 2) << "the host's client and the raw guest's player";
}

// The host removes a guest's player: the guest hears its own player leave,
// the server hears it too. The host's own players, 0 and 1 are refused.
// When the host goes, every guest hears that the server left.
TEST(TcpSession, KickAndHostLeaving)
{
  TcpNet net;
  std::unique_ptr<Guest> kicked = net.Join("", "Gorm");
  std::unique_ptr<Guest> staying = net.Join("", "Ulla");
  ASSERT_TRUE(kicked->client.player && staying->client.player);
  const uint32_t kickedId = kicked->client.Id();
  ASSERT_TRUE(net.server.WaitEvent(Joined(staying->client.Id())));

  IKyNetPlayerServer* server = net.server.Server();
  EXPECT_FALSE(server->DestroyRemotePlayer(kNetAllPlayers));
  EXPECT_FALSE(server->DestroyRemotePlayer(kNetServerId));
  EXPECT_FALSE(server->DestroyRemotePlayer(net.client.Id()));
  EXPECT_TRUE(net.log.Has("DPlayPlayerServer: Error destroying remote player 'DPERR_ACCESSDENIED'"));
  EXPECT_FALSE(server->DestroyRemotePlayer(4242));
  EXPECT_TRUE(server->DestroyRemotePlayer(kickedId));
  EXPECT_TRUE(kicked->client.WaitEvent(Left(kickedId)));
  EXPECT_TRUE(net.server.WaitEvent(Left(kickedId)));
  EXPECT_TRUE(staying->client.WaitEvent(Left(kickedId)));
  EXPECT_EQ(net.session->GetPlayerCount(), 2);

  // The host closes: its players (the server's leaving is heard), then the
  // session (the link is heard cut, not silent).
  net.client.player.Reset();
  net.server.player.Reset();
  const auto serverLeft = [&]
  {
    const std::vector<std::string> events = staying->client.Events();
    return std::count(events.begin(), events.end(), Left(kNetServerId));
  };
  EXPECT_TRUE(staying->client.Until([&] { return serverLeft() == 1; }));
  net.session.Reset();
  EXPECT_TRUE(staying->client.WaitEvent("lost cut"));
  EXPECT_EQ(serverLeft(), 1);
  EXPECT_FALSE(staying->client.HasEvent("lost silent"));
  EXPECT_FALSE(staying->client.player->SendMessage(kNetServerId, Numbered(1).data()));
  EXPECT_TRUE(staying->log.Has("DPlayPlayer: Error sending message 'DPERR_SESSIONLOST'"));
}

// A player is freed only after its receive thread has ended: a reception
// handler still running when its player is destroyed finishes first.
TEST(TcpSession, DestroyedPlayerWaitsForItsReceiveThread)
{
  struct State
  {
    std::atomic<bool> inside{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> deletedWhileRunning{false};
  };
  class CSlowWake : public IKyNetReception
  {
  public:
    explicit CSlowWake(State& state) : m_state(state) {}
    ~CSlowWake() override { m_state.deletedWhileRunning = m_state.inside && !m_state.finished; }
    void OnMessagesWaiting() override
    {
      m_state.inside = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      m_state.finished = true;
    }

  private:
    State& m_state;
  };

  TcpNet net("", false);
  State state;
  OwnerPtr<IKyNetPlayer> client(net.session->CreateClientPlayer(nullptr, new CSlowWake(state), "Slow"));
  ASSERT_TRUE(client);
  ASSERT_TRUE(net.server.player->SendMessage(client->GetId(), Numbered(1).data()));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!state.inside && std::chrono::steady_clock::now() < deadline)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(state.inside);
  client.Reset();
  EXPECT_TRUE(state.finished);
  EXPECT_FALSE(state.deletedWhileRunning);
}

namespace
{
const std::vector<uint8_t> kBeat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);

// The next frame of one of the kinds, skipping the others; kind 0 when none
// came.
std::pair<uint32_t, std::vector<uint8_t>> NextOf(HandSpoken& side, std::initializer_list<uint32_t> kinds)
{
  TcpFrame::Header header;
  std::vector<uint8_t> body;
  while (side.Read(header, body))
  {
    if (std::find(kinds.begin(), kinds.end(), header.kind) != kinds.end())
      return {header.kind, body};
  }
  return {0, {}};
}

uint32_t WordOf(const std::vector<uint8_t>& body)
{
  return TcpBodies::DecodeWord(body.data(), body.size()).value_or(0);
}

// The host's answer to a player asked for: the new id, or 0 with the
// refusal's result.
std::pair<uint32_t, uint32_t> AskPlayer(HandSpoken& side, const char* name)
{
  side.Send(TcpFrame::Make(TcpFrame::kCreatePlayer, 0, kNetServerId, TcpBodies::EncodeText(name)));
  const auto [kind, body] = NextOf(side, {TcpFrame::kPlayerId, TcpFrame::kRefuse});
  return kind == TcpFrame::kPlayerId ? std::make_pair(WordOf(body), 0u) : std::make_pair(0u, WordOf(body));
}

// A guest spoken by hand from 127.0.0.<last>, as a stranger's script joins
// a game without a password: its welcome, or the refusal's result.
struct Stranger
{
  Stranger(int last, uint16_t port) : side(ConnectFrom(last, port), TcpBodies::kJoin)
  {
    const auto [kind, body] = NextOf(side, {TcpFrame::kWelcome, TcpFrame::kRefuse});
    welcomed = kind == TcpFrame::kWelcome;
    refusal = kind == TcpFrame::kRefuse ? WordOf(body) : 0;
  }
  HandSpoken side;
  bool welcomed = false;
  uint32_t refusal = 0;
};
}

// A raw guest joins, keeps its link alive and asks for five more players:
// its link holds the one player it made, every further one is refused, so
// a newcomer still finds a seat and a player who left comes back to his.
TEST(TcpSession, OneLinkMakesOnePlayer)
{
  TcpNet net;
  // The host's client and four guests.
  ASSERT_TRUE(net.server.Server()->SetMaxPlayers(5));
  std::unique_ptr<Guest> leaving = net.Join("", "Gorm");
  ASSERT_TRUE(leaving->client.player);
  Stranger raw(9, net.port);
  ASSERT_TRUE(raw.welcomed);
  const uint32_t rawId = AskPlayer(raw.side, "Raw").first;
  ASSERT_NE(rawId, 0u);
  for (int i = 0; i < 5; ++i)
  {
    ASSERT_TRUE(raw.side.Send(kBeat));
    EXPECT_EQ(AskPlayer(raw.side, ("Raw" + std::to_string(i)).c_str()),
              std::make_pair(0u, DPlayResult::kCantAddPlayer))
        << i;
  }
  EXPECT_EQ(net.session->GetPlayerCount(), 3) << "the host's client, Gorm and the raw guest's one player";

  ASSERT_TRUE(raw.side.Send(kBeat));
  std::unique_ptr<Guest> newcomer = net.Join("", "Ulla");
  EXPECT_TRUE(newcomer->client.player) << testing::PrintToString(newcomer->log.Lines());
  const uint32_t gone = leaving->client.Id();
  leaving.reset();
  ASSERT_TRUE(net.server.WaitEvent(Left(gone), 5000));
  ASSERT_TRUE(raw.side.Send(kBeat));
  std::unique_ptr<Guest> back = net.Join("", "Gorm");
  ASSERT_TRUE(back->client.player) << testing::PrintToString(back->log.Lines());
  EXPECT_TRUE(back->client.player->SendMessage(kNetServerId, Numbered(8).data()));
  EXPECT_TRUE(net.server.Until([&] { return CountFrom(net.server, back->client.Id()) == 1; }));
  EXPECT_FALSE(net.server.HasEvent(Left(rawId))) << "the raw guest kept its link and its player";
}

// Guests from one address, each making one player as the game's own client
// does, hold at most their address's share of the seats (half of the
// guests' seats, two at least); a guest from another address still joins
// while seats are left.
TEST(TcpSession, OneAddressHoldsItsShareOfTheSeats)
{
  const struct
  {
    int maximum; // players, the host's client counted
    int share;   // players the one address gets
  } cases[] = {{2, 1}, {3, 2}, {4, 2}, {5, 2}, {7, 3}, {8, 4}};
  for (const auto& c : cases)
  {
    TcpNet net;
    ASSERT_TRUE(net.server.Server()->SetMaxPlayers(c.maximum));
    std::vector<std::unique_ptr<Stranger>> links;
    int players = 0;
    for (int i = 0; i < c.maximum; ++i)
    {
      links.push_back(std::make_unique<Stranger>(9, net.port));
      if (links.back()->welcomed)
      {
        players += AskPlayer(links.back()->side, "Same").first != 0 ? 1 : 0;
      }
      else
      {
        EXPECT_EQ(links.back()->refusal, DPlayResult::kCantAddPlayer) << c.maximum;
      }
      for (auto& link : links)
        link->side.Send(kBeat);
    }
    EXPECT_EQ(players, c.share) << c.maximum;
    if (c.share < c.maximum - 1)
    {
      std::unique_ptr<Guest> other = net.Join("", "Ulla");
      EXPECT_TRUE(other->client.player) << c.maximum << testing::PrintToString(other->log.Lines());
    }
  }
}

// A password game's listing counts its players but names none of them to
// one who has not given the password; those who joined see the names.
TEST(TcpSession, PasswordGameNamesItsPlayersOnlyToThoseWhoJoin)
{
  TcpNet net("owl");
  std::unique_ptr<Guest> guest = net.Join("owl", "Gorm");
  ASSERT_TRUE(guest->client.player);
  ASSERT_TRUE(net.server.WaitEvent(Joined(guest->client.Id())));

  HandSpoken query(net.port, TcpBodies::kQuery);
  const auto [kind, body] = NextOf(query, {TcpFrame::kSessionInfo});
  ASSERT_EQ(kind, uint32_t(TcpFrame::kSessionInfo));
  const std::string heard(query.heard.begin(), query.heard.end());
  for (const char* name : {"Gorm", "Edda", "SERVER"})
    EXPECT_EQ(heard.find(name), std::string::npos) << name;
  CNetDPlayService finder("127.0.0.1", net.port, &guest->log, ShortTimings());
  ky_vector<OwnerPtr<IKyNetSessEnum>> found;
  finder.EnumSessions(found, kApp, true, true);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->GetPlayerCount(), 2);

  ky_vector<OwnerPtr<IKyNetPlayerEnum>> players;
  guest->session->EnumPlayers(players);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_STREQ(players[1]->GetName().c_str(), "Gorm");
}

namespace
{
// A password answered by hand from 127.0.0.<last>: the kind of the host's
// answer and, for a refusal, its result. A refusal without a challenge
// comes back at once.
std::pair<uint32_t, uint32_t> TryPassword(int last, uint16_t port, const char* password)
{
  HandSpoken side(ConnectFrom(last, port), TcpBodies::kJoin);
  const auto [kind, body] = NextOf(side, {TcpFrame::kChallenge, TcpFrame::kRefuse});
  if (kind != TcpFrame::kChallenge || body.size() != JoinProof::kNonceSize)
    return {kind, WordOf(body)};
  JoinProof::Nonce nonce;
  std::memcpy(nonce.data(), body.data(), nonce.size());
  return side.Answer(JoinProof::MakeProof(nonce, password));
}
}

// A script that tries one password after another from one address has one
// checked, then each try is refused unchecked while the address waits, the
// right password too; the host's log and its own player hear of the wrong
// one, naming the address and never a password. Another address joins
// meanwhile.
TEST(TcpSession, WrongPasswordMakesTheAddressWait)
{
  TcpTimings timings = ShortTimings();
  timings.passwordWaitMs = 60000; // longer than the test
  TcpNet net("owl", true, timings);
  const auto wrong = std::make_pair(uint32_t(TcpFrame::kRefuse), DPlayResult::kInvalidPassword);
  const auto waits = std::make_pair(uint32_t(TcpFrame::kRefuse), DPlayResult::kLogonDenied);
  EXPECT_EQ(TryPassword(9, net.port, "aaa"), wrong);
  int checked = 0;
  int refused = 0;
  for (const char* password : {"aab", "aac", "aad", "aae", "aaf", "owl"})
  {
    const auto answer = TryPassword(9, net.port, password);
    checked += answer == wrong ? 1 : 0;
    refused += answer == waits ? 1 : 0;
  }
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(refused, 6);
  EXPECT_TRUE(net.log.Has("DPlaySession: Error wrong password from 127.0.0.9 'DPERR_INVALIDPASSWORD'"))
      << testing::PrintToString(net.log.Lines());
  EXPECT_TRUE(net.client.WaitEvent("wrong password 127.0.0.9"));
  for (const std::string& line : net.log.Lines())
  {
    EXPECT_EQ(line.find("owl"), std::string::npos) << line;
    EXPECT_EQ(line.find("aaa"), std::string::npos) << line;
  }
  std::unique_ptr<Guest> other = net.Join("owl", "Gorm");
  EXPECT_TRUE(other->client.player) << testing::PrintToString(other->log.Lines());
}

// Once its wait is over the address's password is checked again: the right
// one gets in, and that clears the wrong ones.
TEST(TcpSession, WaitAfterAWrongPasswordEnds)
{
  TcpTimings timings = ShortTimings();
  timings.passwordWaitMs = 100;
  TcpNet net("owl", true, timings);
  EXPECT_EQ(TryPassword(9, net.port, "aaa").second, DPlayResult::kInvalidPassword);
  std::pair<uint32_t, uint32_t> answer{0, 0};
  for (int i = 0; i < 200 && answer.first != TcpFrame::kWelcome; ++i)
  {
    answer = TryPassword(9, net.port, "owl");
    if (answer.first != TcpFrame::kWelcome)
    {
      EXPECT_EQ(answer.second, DPlayResult::kLogonDenied);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  EXPECT_EQ(answer.first, uint32_t(TcpFrame::kWelcome));
  EXPECT_EQ(TryPassword(9, net.port, "owl").first, uint32_t(TcpFrame::kWelcome));
}

namespace
{
// Reads what the host sends until it closes the link, a heartbeat every
// tenth of a second when asked; the reason of its close frame, 0 for none.
uint32_t CloseReasonHeard(HandSpoken& side, bool beat)
{
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(3 * ShortTimings().handshakeMs);
  uint32_t reason = 0;
  uint8_t buffer[4096];
  while (std::chrono::steady_clock::now() < deadline)
  {
    TcpFrame::Header header;
    const uint8_t* body = nullptr;
    while (side.reader.Next(header, body))
      reason =
          header.kind == TcpFrame::kClose ? TcpBodies::DecodeWord(body, header.length).value_or(99) : reason;
    if (beat)
      side.socket.SendAll(kBeat.data(), kBeat.size(), 500);
    std::size_t moved = 0;
    if (side.socket.WaitReadable(100))
    {
      if (side.socket.Receive(buffer, sizeof buffer, moved) != CSocket::IoResult::Done)
        break;
      side.reader.Append(buffer, moved);
    }
  }
  return reason;
}
}

// The host says why it closes a guest's link before it does.
TEST(TcpSession, HostSaysWhyItClosesALink)
{
  const struct
  {
    const char* what;
    bool asksPlayer;
    std::vector<uint8_t> then; // what the guest sends after its hello
    bool beats;
    uint32_t reason;
  } cases[] = {
      {"silent after joining", true, {}, false, TcpFrame::kCloseSilent},
      {"damaged frame", true, std::vector<uint8_t>(TcpFrame::kHeaderSize, 0xEE), true,
       TcpFrame::kCloseBadFrame},
      {"unknown frame", true, TcpFrame::Make(77, 0, kNetServerId, nullptr, 0), true,
       TcpFrame::kCloseBadFrame},
      {"no player", false, {}, true, TcpFrame::kCloseNoPlayer},
  };
  for (const auto& c : cases)
  {
    TcpNet net;
    HandSpoken side(net.port, TcpBodies::kJoin);
    ASSERT_EQ(NextOf(side, {TcpFrame::kWelcome}).first, uint32_t(TcpFrame::kWelcome)) << c.what;
    if (c.asksPlayer)
      ASSERT_NE(AskPlayer(side, "Raw").first, 0u) << c.what;
    if (!c.then.empty())
      side.Send(c.then);
    EXPECT_EQ(CloseReasonHeard(side, c.beats), c.reason) << c.what;
  }
  // A connection that never says hello hears it too.
  TcpNet net;
  HandSpoken mute(CSocket::Connect("127.0.0.1", net.port, 2000), std::nullopt);
  EXPECT_EQ(CloseReasonHeard(mute, true), uint32_t(TcpFrame::kCloseNoHello));
}

// A guest whose own program stalls is dropped by the host, and its players
// hear that the host dropped it, not that the host's game stopped.
TEST(TcpSession, StalledGuestHearsItWasDropped)
{
  TcpNet net;
  TcpTimings stalled = ShortTimings();
  // This guest sends nothing after its player and never gives up on the
  // host.
  stalled.heartbeatMs = 600000;
  stalled.deadPeerMs = 600000;
  std::unique_ptr<Guest> guest = net.Join("", "Gorm", kApp, stalled);
  ASSERT_TRUE(guest->client.player);
  EXPECT_TRUE(guest->client.WaitEvent("lost dropped", 4 * ShortTimings().deadPeerMs))
      << testing::PrintToString(guest->client.Events());
  EXPECT_FALSE(guest->client.HasEvent("lost cut"));
  EXPECT_TRUE(net.log.Has("DPlaySession: Error peer timed out 'DPERR_CONNECTIONLOST'"));
}
