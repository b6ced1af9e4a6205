/*
 * Plays a fixed exchange between a server on its own thread and a client on the main thread,
 * joined by a single-process network session. Server frames are announced by window messages;
 * CReception steps the receiver on the main thread, and the client core's queue runs the commands
 * and tells CScreens when each starts and ends. CScreens logs what it sees, acknowledges two of
 * the commands, and on the end of the last one asks the server for a second scenario. The test
 * pumps the main thread until that scenario fills the cache, then compares the log and the
 * objects.
 */
#include "HeadlessHost.h"
#include "MessageBytes.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestObjects.h"

#include "Base/Shell/CKyThread.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/CNotifyCommand.h"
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

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace zvtest;

namespace
{
const GUID kApp = {9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}};
// The two numbers must differ, because the test recognises the replaced cache by the root
// identifier built from kSecond.
constexpr int kFirst = 10;
constexpr int kSecond = 11;

// The server side on its own thread: when the client joins it sends, in one
// burst, a refresh that makes the cache, commands with refreshes of held
// and free objects between them; when the client asks for it, the root and
// objects of another scenario.
class CServerThread : public CKyThread, public IKyNetSystem
{
public:
  explicit CServerThread(IKyNetSession* session) : CKyThread(50), m_session(session) {}
  // Stops the thread while the members it works with still exist; they are destroyed right after
  // this body.
  ~CServerThread() override { Stop(); }

  bool OnInit() override
  {
    CKyThread::OnInit();
    m_netMessage = RegisterNamedMessage("TEST CKelServer");
    AddMsgHandler(
        SmartPtr<CMsgHandler>(new CMsgHandlerTempl<CServerThread>(this, &CServerThread::OnNetMessage)),
        m_netMessage);
    m_map.Reset(new CNetMsgMap(&m_dispatcher));
    // The request's handler is registered before the player is created, so a client's request
    // cannot arrive without one.
    m_map->AddEntry(new CNetMsgMapEntry_member<CReqEndTurnMsg, CServerThread>(this, &CServerThread::OnNext));
    first = MakeSavedScenario(kFirst);
    second = MakeSavedScenario(kSecond);
    m_player.Reset(m_session->CreateServerPlayer(new CKyNetSystemProxy(this),
                                                 new CKyNetReceptionWnd(GetWindow(), m_netMessage)));
    return m_player.Get() != nullptr;
  }
  void OnExit() override
  {
    m_player.Reset();
    m_map.Reset();
  }
  void OnTimer() override {}

  void OnPlayerJoined(uint32_t id) override
  {
    // The server's own player is announced here too; the burst is meant for the client alone.
    if (id == kNetServerId)
    {
      return;
    }
    const CKelmoraID unit = ScenarioId(kFirst, "UN", 1);
    const CKelmoraID free = ScenarioId(kFirst, "UN", 2);
    SendRefresh(*first, {*first->GetScenarioId(), unit, free});
    CCmdGiveGoldMsg gift(ScenarioId(kFirst, "PL", 1), ScenarioId(kFirst, "PL", 2), 50);
    // The flag true makes the gift hold the unit, so the refresh with value 101 sent behind it has
    // to wait for the gift's end. The other stack in that refresh is not held by any command.
    gift.AddObject(unit, true);
    Send(gift);
    SetValue(unit, 101);
    SetValue(free, 201);
    SendRefresh(*first, {unit, free});
    CCmdStackVisitMsg visit(unit, free);
    visit.AddObject(unit, false);
    Send(visit);
    CCmdUpdateObjMsg update;
    update.AddObject(unit, true);
    Send(update);
    SetValue(unit, 102);
    SendRefresh(*first, {unit});
    // Set last, so a test that has waited for it knows every message of the burst was handed to
    // the session.
    burstSent.Set();
  }
  void OnPlayerLeft(uint32_t) override {}

  std::unique_ptr<CKelmoraScenarioMap> first;
  std::unique_ptr<CKelmoraScenarioMap> second;
  std::atomic<int> sendFailures{0};
  CEvent burstSent{true};

private:
  void OnNetMessage(WPARAM, LPARAM)
  {
    // Takes one step per window message and posts itself again while Step reports true, which lets
    // the thread's loop handle other messages in between.
    if (m_receiver.Step(m_player.Get()))
    {
      PostMessage(m_netMessage, 0, 0);
    }
  }
  bool OnNext(const CReqEndTurnMsg*, uint32_t)
  {
    CRefreshInfo refresh(*second->GetScenarioId());
    // The whole scenario goes into one refresh, which lets the test wait for equal object counts.
    second->ForEach([&](const IKelScenarioObject* object) { refresh.AddObject(*second, *object->GetId()); });
    Send(refresh);
    return true;
  }
  void SetValue(CKelmoraID id, int value)
  {
    // The identifier must name a CTestObject in the first scenario, since the result of the cast
    // is used directly.
    dynamic_cast<CTestObject*>(first->FindObject(&id))->value = value;
  }
  void SendRefresh(const CKelmoraScenarioMap& map, std::initializer_list<CKelmoraID> ids)
  {
    CRefreshInfo refresh(*map.GetScenarioId());
    for (const CKelmoraID& id : ids)
    {
      refresh.AddObject(map, id);
    }
    Send(refresh);
  }
  void Send(CNetMsg& message)
  {
    // The message is turned into bytes at once, so a later SetValue cannot change a refresh
    // already sent: 100, 101 and 102 travel separately.
    const Bytes frame = WriteMessage(message);
    // Counts an empty frame or a refused send as one failure; a success adds 0.
    sendFailures += !frame.empty() && m_player->SendMessage(kNetAllPlayers, frame.data()) ? 0 : 1;
  }

  IKyNetSession* m_session;
  UINT m_netMessage = 0;
  CNetMsgDispatcher m_dispatcher;
  CNetMsgReceiver m_receiver{&m_dispatcher, nullptr, "server error"};
  OwnerPtr<IKyNetPlayer> m_player;
  OwnerPtr<CNetMsgMap> m_map;
};

// The interface of the client: it lets the visit go at once (before the
// queue executes it) and the gift one posted message later (after), and
// records what the cache showed of the unit when each command started.
class CScreens : public CNotifyCommand
{
public:
  CScreens(CKelClientCore* core, IKyNetPlayer* player) : m_core(core), m_player(player)
  {
    m_ackMessage = RegisterWindowMessage("TEST ACKNOWLEDGE");
    m_handlerId = CUIManager::Get()->AddMsgHandler(
        m_ackMessage, new CMsgHandlerTempl<CScreens>(this, &CScreens::OnAcknowledgeLater));
  }
  ~CScreens() override { CUIManager::Get()->RemoveMsgHandler(m_ackMessage, m_handlerId); }

  void OnCommandStart(CCommandMsg* command) override
  {
    const CKelmoraID unit = ScenarioId(kFirst, "UN", 1);
    const auto* object = dynamic_cast<CTestObject*>(m_core->GetDataCache()->FindObject(&unit));
    // A unit missing from the cache is logged as -1, which no expected line contains.
    lines.push_back("start " + std::to_string(command->GetType()) + " unit " +
                    std::to_string(object ? object->value : -1));
    if (command->GetType() == kCmdStackVisit)
    {
      command->Acknowledge();
    }
    if (command->GetType() == kCmdGiveGold)
    {
      m_later = command;
      CUIManager::Get()->PostMessage(m_ackMessage, 0, 0);
    }
  }
  void OnCommandEnd(CCommandMsg* command) override
  {
    lines.push_back("end " + std::to_string(command->GetType()));
    // The update is the last command of the burst, so the second scenario is requested only after
    // the other two have played.
    if (command->GetType() == kCmdUpdateObj)
    {
      CReqEndTurnMsg next;
      const Bytes frame = WriteMessage(next);
      m_player->SendMessage(kNetServerId, frame.data());
    }
  }

  std::vector<std::string> lines;

private:
  void OnAcknowledgeLater(WPARAM, LPARAM)
  {
    if (m_later != nullptr)
    {
      // The pointer is cleared before the call, so a further message finds null and the gift is
      // acknowledged once.
      std::exchange(m_later, nullptr)->Acknowledge();
    }
  }

  CKelClientCore* m_core;
  IKyNetPlayer* m_player;
  CCommandMsg* m_later = nullptr;
  UINT m_ackMessage = 0;
  int m_handlerId = 0;
};

// The client's reception step on the main thread.
class CReception
{
public:
  CReception(CNetMsgDispatcher* dispatcher, IKyNetPlayer** player)
      : m_receiver(dispatcher, nullptr, "client error"), m_player(player)
  {
    message = RegisterWindowMessage("TEST KELMORA NETMSG");
    m_handlerId = CUIManager::Get()->AddMsgHandler(
        message, new CMsgHandlerTempl<CReception>(this, &CReception::OnMessage));
  }
  ~CReception() { CUIManager::Get()->RemoveMsgHandler(message, m_handlerId); }

  UINT message = 0;

private:
  void OnMessage(WPARAM, LPARAM)
  {
    // The player is read through a pointer to the host's field at each message, because it is
    // created after this object and is null again at the end.
    if (*m_player != nullptr && m_receiver.Step(*m_player))
    {
      CUIManager::Get()->PostMessage(message, 0, 0);
    }
  }

  CNetMsgReceiver m_receiver;
  IKyNetPlayer** m_player;
  int m_handlerId = 0;
};
}

// A server thread's burst of refreshes and commands reaches the client's
// queue on the main thread over the loopback: held refreshes wait for their
// command and appear before the next one starts, the non-blocking visit
// runs beside the others, acknowledgements before and after execution both
// finish their commands, and a root of another scenario replaces the cache.
TEST(CommandQueueLoopback, ServerBurstPlaysBackInOrderOnTheClient)
{
  ASSERT_TRUE(LoadProcessGlobalData());
  EnsureShell();
  PumpMainThread();
  IKyNetService* raw = nullptr;
  ASSERT_TRUE(CreateSingleService(&raw, nullptr));
  OwnerPtr<IKyNetService> service(raw);
  OwnerPtr<IKyNetSession> session(service->CreateSession(kApp, "single", nullptr));
  CServerThread server(session.Get());
  ASSERT_TRUE(server.Start());

  CHeadlessHost host;
  CReception reception(&host.dispatcher, &host.player);
  OwnerPtr<IKyNetPlayer> player(session->CreateClientPlayer(
      nullptr, new CKyNetReceptionWnd(CUIManager::Get()->GetWindow(), reception.message), "Ilsa"));
  ASSERT_NE(player.Get(), nullptr);
  host.player = player.Get();
  auto core = std::make_unique<CKelClientCore>(&host);
  CScreens screens(core.get(), player.Get());
  core->GetCommandQueue()->AddNotify(&screens);
  core->SetCommandsEnabled(true);

  // The whole burst waits in the loopback before the client handles any of
  // it: several messages arrive while one is handled.
  ASSERT_TRUE(server.burstSent.Wait(20000));
  const CKelmoraID secondRoot = ScenarioId(kSecond, "SC", 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Waits for the root and the object count together; on timeout the loop ends and the checks
  // below report what is missing.
  while (std::chrono::steady_clock::now() < deadline &&
         !(core->GetDataCache() != nullptr && *core->GetDataCache()->GetScenarioId() == secondRoot &&
           core->GetDataCache()->GetObjectCount() == server.second->GetObjectCount()))
  {
    PumpMainThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  server.Stop();

  EXPECT_EQ(server.sendFailures, 0);
  // The gift (25) starts with the first refresh's 100. Its end lets 101 in before the visit (1)
  // starts. The update (34) also sees 101, because 102 was sent behind it and waits for it; no
  // later command starts, so 102 never shows in the log.
  EXPECT_EQ(screens.lines, (std::vector<std::string>{"start 25 unit 100", "end 25", "start 1 unit 101",
                                                     "end 1", "start 34 unit 101", "end 34"}));
  ASSERT_NE(core->GetDataCache(), nullptr);
  EXPECT_EQ(*core->GetDataCache()->GetScenarioId(), secondRoot);
  ExpectSameObjects(*server.second, core->GetDataCache()->GetObjects(), false);
  EXPECT_EQ(core->GetCommandQueue()->GetPendingCount(), 0);
  // The observer is taken off while the queue still exists, and the core goes before the player it
  // was using through the host.
  core->GetCommandQueue()->RemoveNotify(&screens);
  core.reset();
  // Cleared before the player is released, so neither the host nor the reception step can reach a
  // deleted player.
  host.player = nullptr;
  player.Reset();
}
