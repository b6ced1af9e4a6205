#pragma once

#include "../TestMessages.h"
#include "KeptLog.h"

#include "Base/CLogFile.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Streams/LittleEndian.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetReception.h"
#include "Network2/IKyNetSystem.h"
#include "Network2/NetIds.h"
#include "Network2/Tcp/Lobby/TcpAddress.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Network2/Tcp/Session/CNetDPlaySessEnum.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tcptest
{
inline const GUID kApp = {0x11, 0x22, 0x33, {1, 2, 3, 4, 5, 6, 7, 8}};

using CLineLog = zvtest::CKeptLog;

// A local player and what reached it: session events as "joined <id>" or
// "left <id>", messages with their senders. Its handlers only note that
// something is waiting; the test thread receives.
class CPeer
{
public:
  struct Shared
  {
    std::mutex lock;
    std::condition_variable woken;
    int wakes = 0;
    std::vector<std::string> events;
  };

  class CSystem : public IKyNetSystem
  {
  public:
    explicit CSystem(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    void OnPlayerJoined(uint32_t id) override { Add("joined " + std::to_string(id)); }
    void OnPlayerLeft(uint32_t id) override { Add("left " + std::to_string(id)); }
    void OnSessionLost(NetLoss loss) override
    {
      const char* const kinds[] = {"lost cut", "lost silent", "lost dropped", "lost refused"};
      Add(kinds[static_cast<uint32_t>(loss)]);
    }
    void OnWrongPassword(uint32_t address) override
    {
      Add("wrong password " + TcpAddress::Ipv4Text(address));
    }

  private:
    void Add(const std::string& event)
    {
      std::lock_guard<std::mutex> guard(m_shared->lock);
      m_shared->events.push_back(event);
    }
    std::shared_ptr<Shared> m_shared;
  };

  class CWake : public IKyNetReception
  {
  public:
    explicit CWake(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    void OnMessagesWaiting() override
    {
      std::lock_guard<std::mutex> guard(m_shared->lock);
      ++m_shared->wakes;
      m_shared->woken.notify_all();
    }

  private:
    std::shared_ptr<Shared> m_shared;
  };

  struct Received
  {
    uint32_t sender;
    std::vector<uint8_t> bytes;
  };

  IKyNetSystem* System() { return new CSystem(m_shared); }
  IKyNetReception* Reception() { return new CWake(m_shared); }

  // Receives until done() holds or the time is up; done().
  bool Until(const std::function<bool()>& done, int milliseconds = 5000)
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::vector<uint8_t> buffer(CNetMsg::kMaxSize);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
      uint32_t sender = 0;
      const int32_t result = player ? player->ReceiveMessage(sender, buffer.data()) : 0;
      if (result == IKyNetPlayer::kReceiveMessage)
      {
        messages.push_back(Received{
            sender, std::vector<uint8_t>(buffer.begin(), buffer.begin() + GetNetMsgSize(buffer.data()))});
      }
      else if (result == IKyNetPlayer::kReceiveNothing)
      {
        std::unique_lock<std::mutex> lock(m_shared->lock);
        m_shared->woken.wait_for(lock, std::chrono::milliseconds(10));
      }
    }
    return done();
  }
  bool HasEvent(const std::string& event) const
  {
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return std::find(m_shared->events.begin(), m_shared->events.end(), event) != m_shared->events.end();
  }
  bool WaitEvent(const std::string& event, int milliseconds = 5000)
  {
    return Until([&] { return HasEvent(event); }, milliseconds);
  }
  std::vector<std::string> Events() const
  {
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return m_shared->events;
  }
  uint32_t Id() const { return player ? player->GetId() : 0; }
  IKyNetPlayerServer* Server() const { return static_cast<IKyNetPlayerServer*>(player.Get()); }
  IKyNetPlayerClient* Client() const { return static_cast<IKyNetPlayerClient*>(player.Get()); }

  OwnerPtr<IKyNetPlayer> player;
  std::vector<Received> messages;

private:
  std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

// Short clocks, so that the tests see heartbeats and dead peers quickly.
inline TcpTimings ShortTimings()
{
  TcpTimings timings;
  timings.heartbeatMs = 50;
  // Long enough that a loaded machine does not starve a live link.
  timings.deadPeerMs = 1500;
  timings.handshakeMs = 3000;
  // Few, so that a flood of links reaches the limit quickly.
  timings.maxLinks = 8;
  // Below the links' limit, so that a stranger meets its own share first.
  timings.maxWaitingPerAddress = 2;
  return timings;
}

// A process that joined: its service, session and client.
struct Guest
{
  CLineLog log;
  OwnerPtr<IKyNetService> service;
  OwnerPtr<IKyNetSession> session;
  CPeer client;
};

// The hosting process on 127.0.0.1 at a port the system chose: the service,
// the session, the server player and, when asked, the host's own client.
struct TcpNet
{
  explicit TcpNet(const char* password = "", bool hostClient = true,
                  const TcpTimings& timings = ShortTimings())
  {
    service.Reset(new CNetDPlayService("127.0.0.1", 0, &log, timings));
    session.Reset(service->CreateSession(kApp, "Moors", password));
    if (!session)
    {
      return;
    }
    port = static_cast<CNetDPlayHostSession*>(session.Get())->GetPort();
    server.player.Reset(session->CreateServerPlayer(server.System(), server.Reception()));
    if (hostClient)
    {
      client.player.Reset(session->CreateClientPlayer(client.System(), client.Reception(), "Edda"));
    }
  }

  // Lists the session at the port and joins it; the guest's client is made
  // when a name is given and the join worked.
  std::unique_ptr<Guest> Join(const char* password = "", const char* name = "Gorm", const GUID& app = kApp,
                              const TcpTimings& timings = ShortTimings())
  {
    auto guest = std::make_unique<Guest>();
    guest->service.Reset(new CNetDPlayService("127.0.0.1", port, &guest->log, timings));
    ky_vector<OwnerPtr<IKyNetSessEnum>> found;
    guest->service->EnumSessions(found, kApp, true, true);
    if (found.empty())
    {
      return guest;
    }
    // A session of another application can only be asked for by hand.
    TcpBodies::Description other;
    other.application = app;
    const CNetDPlaySessEnum asked(other);
    const IKyNetSessEnum* listed = app == kApp ? found[0].Get() : &asked;
    guest->session.Reset(guest->service->JoinSession(listed, password));
    if (guest->session && name)
    {
      guest->client.player.Reset(
          guest->session->CreateClientPlayer(guest->client.System(), guest->client.Reception(), name));
    }
    return guest;
  }

  CLineLog log;
  OwnerPtr<IKyNetService> service;
  OwnerPtr<IKyNetSession> session;
  uint16_t port = 0;
  CPeer server;
  CPeer client;
};
}
