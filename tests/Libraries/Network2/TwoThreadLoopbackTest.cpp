#include "TestMessages.h"

#include "Base/Shell/CKyThread.h"
#include "Base/Shell/CKyUIController.h"
#include "Network2/CKyNetReceptionWnd.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/CNetMsgReceiver.h"
#include "Network2/CreateSingleService.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetIds.h"
#include "Platform/Os/CEvent.h"
#include "Platform/Os/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace
{
constexpr int kRequests = 40;
const GUID kApp = {7, 7, 7, {7, 7, 7, 7, 7, 7, 7, 7}};

// Posts only when no post is pending, the way a transport that signals one
// event for many arrivals wakes its owner: only the owner's re-post after a
// step can then pick up what arrived meanwhile.
class CCoalescingReception : public IKyNetReception
{
public:
  CCoalescingReception(HWND window, UINT message, std::atomic<bool>& pending)
      : m_window(window), m_message(message), m_pending(pending)
  {
  }
  void OnMessagesWaiting() override
  {
    if (!m_pending.exchange(true))
    {
      PostMessage(m_window, m_message, 0, 0);
    }
  }

private:
  HWND m_window;
  UINT m_message;
  std::atomic<bool>& m_pending;
};

// Answers its wake on the owner's behalf from another thread, while the
// sender is still inside the wake: the message must already be there to take.
class CAnsweringReception : public IKyNetReception
{
public:
  explicit CAnsweringReception(std::atomic<IKyNetPlayer*>& owner) : m_owner(owner) {}
  void OnMessagesWaiting() override
  {
    std::packaged_task<int32_t()> task(
        [owner = m_owner.load()]
        {
          std::vector<uint8_t> buffer(CNetMsg::kMaxSize);
          uint32_t sender = 0;
          return owner->ReceiveMessage(sender, buffer.data());
        });
    std::future<int32_t> taken = task.get_future();
    m_helpers.emplace_back(std::move(task));
    // A generous bound, so that a receiver kept waiting fails instead of
    // hanging; the helper is joined once the sender has returned.
    const bool ready = taken.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    results.push_back(ready ? taken.get() : -1);
  }
  void JoinHelpers()
  {
    for (std::thread& helper : m_helpers)
    {
      helper.join();
    }
    m_helpers.clear();
  }

  std::vector<int32_t> results;

private:
  std::atomic<IKyNetPlayer*>& m_owner;
  std::vector<std::thread> m_helpers;
};

// A thread with its own message loop and its own local player, receiving
// one item per posted window message.
class CPeerThread : public CKyThread, public IKyNetSystem
{
public:
  CPeerThread(IKyNetSession* session, bool server, const char* messageName)
      : CKyThread(50), m_session(session), m_server(server), m_messageName(messageName),
        m_receiver(&m_dispatcher, nullptr, "error checking messages")
  {
  }
  ~CPeerThread() override { Stop(); }

  bool OnInit() override
  {
    CKyThread::OnInit();
    m_netMessage = RegisterNamedMessage(m_messageName);
    AddMsgHandler(SmartPtr<CMsgHandler>(new CMsgHandlerTempl<CPeerThread>(this, &CPeerThread::OnNetMessage)),
                  m_netMessage);
    m_map.Reset(new CNetMsgMap(&m_dispatcher));
    m_map->AddEntry(new CNetMsgMapEntry_member<CTestOtherMsg, CPeerThread>(this, &CPeerThread::OnOther));
    if (m_server)
    {
      m_player.Reset(m_session->CreateServerPlayer(
          new CKyNetSystemProxy(this), new CCoalescingReception(GetWindow(), m_netMessage, m_pending)));
    }
    else
    {
      m_player.Reset(m_session->CreateClientPlayer(
          new CKyNetSystemProxy(this), new CKyNetReceptionWnd(GetWindow(), m_netMessage), "Ilsa"));
      // A second map that leaves inside its first handler, ahead of a third.
      m_leaving.Reset(new CNetMsgMap(&m_dispatcher));
      m_leaving->AddEntry(
          new CNetMsgMapEntry_member<CTestOtherMsg, CPeerThread>(this, &CPeerThread::OnOtherAndLeave));
      m_last.Reset(new CNetMsgMap(&m_dispatcher));
      m_last->AddEntry(
          new CNetMsgMapEntry_member<CTestOtherMsg, CPeerThread>(this, &CPeerThread::OnOtherLast));
    }
    return m_player.Get() != nullptr;
  }

  void OnExit() override
  {
    m_player.Reset();
    m_map.Reset();
    m_leaving.Reset();
    m_last.Reset();
  }

  void OnTimer() override {}

  void OnPlayerJoined(uint32_t id) override
  {
    Record("joined " + std::to_string(id));
    if (!m_server && id == kNetServerId)
    {
      // A burst: every request is queued before the server handles the first.
      for (int i = 0; i < kRequests; ++i)
      {
        CTestOtherMsg request(i);
        std::vector<uint8_t> frame = Frame(request);
        sendFailures += m_player->SendMessage(kNetServerId, frame.data()) ? 0 : 1;
      }
    }
  }

  void OnPlayerLeft(uint32_t id) override
  {
    Record("left " + std::to_string(id));
    left.Set();
  }

  std::vector<std::string> Lines()
  {
    std::lock_guard lock(m_mutex);
    return m_lines;
  }

  std::atomic<int> sendFailures{0};
  std::atomic<int> leavingCalls{0};
  std::atomic<int> lastCount{0};
  std::atomic<int> maxPerPost{0};
  CEvent done{true};
  CEvent left{true};

private:
  void OnNetMessage(WPARAM, LPARAM)
  {
    m_pending = false;
    const std::size_t before = Lines().size();
    if (m_receiver.Step(m_player.Get()))
    {
      PostMessage(m_netMessage, 0, 0);
    }
    maxPerPost = std::max<int>(maxPerPost, int(Lines().size() - before));
  }

  bool OnOther(const CTestOtherMsg* msg, uint32_t sender)
  {
    Record("got " + std::to_string(msg->value) + " from " + std::to_string(sender));
    if (m_server)
    {
      if (msg->value == 0)
      {
        // Stay in the handler a while so that the whole burst arrives meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      CTestOtherMsg reply(msg->value + 1000);
      std::vector<uint8_t> frame = Frame(reply);
      sendFailures += m_player->SendMessage(kNetAllPlayers, frame.data()) ? 0 : 1;
    }
    return true;
  }

  bool OnOtherAndLeave(const CTestOtherMsg*, uint32_t)
  {
    ++leavingCalls;
    m_leaving.Reset();
    return true;
  }

  bool OnOtherLast(const CTestOtherMsg* msg, uint32_t)
  {
    if (++lastCount == kRequests && msg->value == kRequests - 1 + 1000)
    {
      done.Set();
    }
    return true;
  }

  void Record(std::string line)
  {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
  }

  IKyNetSession* m_session;
  bool m_server;
  const char* m_messageName;
  UINT m_netMessage = 0;
  std::atomic<bool> m_pending{false};
  CNetMsgDispatcher m_dispatcher;
  CNetMsgReceiver m_receiver;
  OwnerPtr<IKyNetPlayer> m_player;
  OwnerPtr<CNetMsgMap> m_map;
  OwnerPtr<CNetMsgMap> m_leaving;
  OwnerPtr<CNetMsgMap> m_last;
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
};
}

TEST(TwoThreadLoopback, ClientAndServerThreadsExchangeEverythingInOrder)
{
  IKyNetService* raw = nullptr;
  ASSERT_TRUE(CreateSingleService(&raw, nullptr));
  OwnerPtr<IKyNetService> service(raw);
  OwnerPtr<IKyNetSession> session(service->CreateSession(kApp, "single", nullptr));

  CPeerThread client(session.Get(), false, "TEST CLIENT NETMSG");
  CPeerThread server(session.Get(), true, "TEST SERVER NETMSG");
  ASSERT_TRUE(client.Start());
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(client.done.Wait(20000));

  server.Stop(); // the server player leaves on its own thread
  ASSERT_TRUE(client.left.Wait(20000));
  client.Stop();

  EXPECT_EQ(client.sendFailures, 0);
  EXPECT_EQ(server.sendFailures, 0);
  // The server's event came first, then every reply in order.
  std::vector<std::string> expectClient = {"joined 1"};
  std::vector<std::string> expectServer;
  for (int i = 0; i < kRequests; ++i)
  {
    expectClient.push_back("got " + std::to_string(i + 1000) + " from 1");
    expectServer.push_back("got " + std::to_string(i) + " from 16777215");
  }
  expectClient.push_back("left 1");
  EXPECT_EQ(client.Lines(), expectClient);
  EXPECT_EQ(server.Lines(), expectServer);
  // One item per posted message; the map that left did so after one call and
  // did not stop the dispatch for the map behind it.
  EXPECT_EQ(client.maxPerPost, 1);
  EXPECT_EQ(server.maxPerPost, 1);
  EXPECT_EQ(client.leavingCalls, 1);
  EXPECT_EQ(client.lastCount, kRequests);
}

TEST(TwoThreadLoopback, TheWokenOwnerCanTakeTheMessageBeforeTheSenderReturns)
{
  IKyNetService* raw = nullptr;
  ASSERT_TRUE(CreateSingleService(&raw, nullptr));
  OwnerPtr<IKyNetService> service(raw);
  OwnerPtr<IKyNetSession> session(service->CreateSession(kApp, "single", nullptr));
  OwnerPtr<IKyNetPlayerClient> client(session->CreateClientPlayer(nullptr, nullptr, "Ilsa"));
  std::atomic<IKyNetPlayer*> serverPlayer{nullptr};
  auto* reception = new CAnsweringReception(serverPlayer);
  OwnerPtr<IKyNetPlayerServer> server(session->CreateServerPlayer(nullptr, reception));
  ASSERT_TRUE(client && server);
  serverPlayer = server.Get();

  for (int32_t value : {1, 2, 3})
  {
    CTestOtherMsg msg(value);
    std::vector<uint8_t> frame = Frame(msg);
    EXPECT_TRUE(client->SendMessage(kNetServerId, frame.data()));
  }
  reception->JoinHelpers();
  EXPECT_EQ(reception->results, std::vector<int32_t>(3, IKyNetPlayer::kReceiveMessage));
  EXPECT_EQ(server->GetMessageCount(), 0);
}
