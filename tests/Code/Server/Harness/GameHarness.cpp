/*
 * Runs a server thread and a client session in one process, with the test driving both from the
 * main thread. A request is framed and sent through the client player; the server's answers reach
 * the client only while the test pumps window messages, each of which takes one message, records
 * its name and dispatches it. Commands that reach the client's queue are played or acknowledged at
 * once. The server's own state is reached through work posted to its thread, while the main thread
 * blocks. A start has to come first, with server before client, and teardown takes the client side
 * down before the server and its session.
 */
#include "GameHarness.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Streams/CStreamBits.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Commands/ICmdLootRuinNotify.h"
#include "Client/Commands/ICmdStackIllusionNotify.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/CKyNetReceptionWnd.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CNetMsg.h"
#include "Network2/CreateSingleService.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/IKyNetService.h"
#include "Network2/IKyNetSession.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Platform/Com/GUID.h"
#include "Platform/Os/WindowMessages.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Owners.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/IKelServerBuilder.h"
#include "Server/Thread/ServerEnvironment.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <thread>

namespace zvtest
{
namespace
{
// StartHost creates its session under this key and StartGuest searches for the same one, so both
// sides must use it.
const GUID kHarnessApp = {7, 7, 7, {7, 7, 7, 7, 7, 7, 7, 7}};

// Short clocks, so that a peer that vanishes without closing is noticed
// within a test's patience.
TcpTimings HarnessTimings()
{
  TcpTimings timings;
  // Twenty beats of 100 ms fit into the 2000 ms limit, so one late heartbeat does not make a live
  // peer look dead.
  timings.heartbeatMs = 100;
  timings.deadPeerMs = 2000;
  return timings;
}

class CHarnessPhase : public CPhase
{
public:
  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
};

// Runs the waiting messages; whether there were any.
bool PumpOnce()
{
  bool any = false;
  MSG msg;
  // Drains the queue, including messages that handlers post meanwhile, so a reception that posts
  // itself again is finished within the same call.
  while (PeekMessage(&msg, true))
  {
    DispatchMessage(&msg);
    any = true;
  }
  return any;
}
}

CTestServerEnvironment::CTestServerEnvironment(std::string scenarios, std::string saves)
    : m_scenarios(std::move(scenarios)), m_saves(std::move(saves))
{
  // The server code gets a plain pointer to this object, so it must outlive the server thread:
  // declare it before the harness.
  SetServerEnvironment(this);
}

CTestServerEnvironment::~CTestServerEnvironment()
{
  // Clears the setting whichever environment is registered, so the lifetimes of two environments
  // must not overlap.
  SetServerEnvironment(nullptr);
}

void CTestServerEnvironment::WriteLog(const char* text)
{
  std::lock_guard<std::mutex> guard(m_lock);
  m_lines.emplace_back(text);
}

const char* CTestServerEnvironment::GetInterfaceText(const char* id) const
{
  std::lock_guard<std::mutex> hold(m_lock);
  const auto found = m_texts.find(id);
  // The pointer leads into the map's own string. Adding other identifiers leaves it valid, but
  // setting this one again may not. An unknown identifier gives an empty text, not null.
  return found != m_texts.end() ? found->second.c_str() : "";
}

void CTestServerEnvironment::SetInterfaceText(const std::string& id, const std::string& text)
{
  std::lock_guard<std::mutex> hold(m_lock);
  m_texts[id] = text;
}

std::vector<std::string> CTestServerEnvironment::Lines() const
{
  // Returns a copy made under the lock, so the test can walk the lines while the server thread
  // logs more.
  std::lock_guard<std::mutex> guard(m_lock);
  return m_lines;
}

bool CTestServerEnvironment::HasLine(const std::string& text) const
{
  // Lines takes the lock itself, so it must not be held here. The text has to equal a whole line;
  // a part of one does not match.
  const std::vector<std::string> lines = Lines();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The client's messages-waiting window message on the main thread.
class CGameHarness::CReception
{
public:
  explicit CReception(CGameHarness* harness) : m_harness(harness)
  {
    message = RegisterWindowMessage("HARNESS CLIENT NETMSG");
    // The handler points at this object, so its number is kept for the destructor to remove it.
    // The UI manager must exist by now; the harness's constructor sees to that.
    m_handlerId = CUIManager::Get()->AddMsgHandler(
        message, new CMsgHandlerTempl<CReception>(this, &CReception::OnMessage));
  }
  ~CReception() { CUIManager::Get()->RemoveMsgHandler(message, m_handlerId); }

  UINT message = 0;

private:
  void OnMessage(WPARAM, LPARAM)
  {
    // One message is taken per turn. Posting again while more wait lets other window messages run
    // in between.
    if (m_harness->Receive())
    {
      CUIManager::Get()->PostMessage(message, 0, 0);
    }
  }

  CGameHarness* m_harness;
  int m_handlerId = 0;
};

// Work handed to the server thread through a message whose handler the
// harness adds before the thread starts.
class CGameHarness::CServerWork
{
public:
  explicit CServerWork(CKelServer* server) : m_server(server)
  {
    message = RegisterWindowMessage("HARNESS SERVER WORK");
    server->AddMsgHandler(
        SmartPtr<CMsgHandler>(new CMsgHandlerTempl<CServerWork>(this, &CServerWork::OnMessage)), message);
  }

  // Work kept here waits for a Run that reaches the server; it posts nothing itself.
  void Before(std::function<void()> work)
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_before.push_back(std::move(work));
  }

  bool Run(const std::function<void()>& work, int milliseconds)
  {
    // The lock is held from here until the wait releases it, so the server thread cannot see the
    // message's work half set up. The work runs under this same lock and must not call Run or
    // Before, which would block on it.
    std::unique_lock<std::mutex> lock(m_lock);
    m_work = work;
    m_done = false;
    if (!m_server->PostMessage(message, 0, 0))
    {
      return false;
    }
    // The flag guards against early wake-ups. Work already running at the deadline still counts as
    // done, because the wait must get the lock back before it returns.
    const bool done =
        m_finished.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_done; });
    // After a timeout the message may still be in the server's queue. Emptying the work makes it
    // do nothing then, instead of using the caller's dead references.
    m_work = nullptr;
    return done;
  }

  UINT message = 0;

private:
  void OnMessage(WPARAM, LPARAM)
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_work)
    {
      // Taken out of the member first, so each kept piece runs once. When Run has given up, this
      // is not reached and the pieces stay for the next work.
      const std::vector<std::function<void()>> before = std::move(m_before);
      m_before.clear();
      for (const std::function<void()>& work : before)
      {
        work();
      }
      m_work();
      m_done = true;
      m_finished.notify_all();
    }
  }

  CKelServer* m_server;
  std::mutex m_lock;
  std::condition_variable m_finished;
  std::function<void()> m_work;
  std::vector<std::function<void()>> m_before;
  bool m_done = false;
};

// The buffer has the largest message size, so one allocation serves every reception.
CGameHarness::CGameHarness() : m_buffer(CNetMsg::kMaxSize)
{
  // The UI manager is shared by the process: a later harness finds the first one's and uses it.
  if (!CUIManager::Get())
  {
    CUIManager::Create("Server test");
  }
}

CGameHarness::~CGameHarness()
{
  // The queue holds this harness as a listener, so it is taken off before the client goes. The
  // client and player go next, then the server thread stops, and only then is the session it was
  // given released.
  if (m_client)
  {
    m_client->GetCommandQueue()->RemoveNotify(this);
  }
  m_client.reset();
  m_player.Reset();
  StopServer();
  m_reception.reset();
  m_session.Reset();
  m_service.Reset();
}

bool CGameHarness::Start(IKelServerBuilder* builder)
{
  IKyNetService* service = nullptr;
  CreateSingleService(&service, nullptr);
  m_service.Reset(service);
  m_session.Reset(m_service->CreateSession(kHarnessApp, "Harness", nullptr));
  return StartServer(builder) && StartClient("Harness", false);
}

bool CGameHarness::StartHost(IKelServerBuilder* builder, const char* password)
{
  // The service gets a plain pointer to the log, so the log is made first; it is also declared
  // before the service and so is destroyed after it.
  m_netLog = std::make_unique<CKeptLog>();
  m_service.Reset(new CNetDPlayService("127.0.0.1", 0, m_netLog.get(), HarnessTimings()));
  m_session.Reset(m_service->CreateSession(kHarnessApp, "Harness", password));
  auto* host = dynamic_cast<CNetDPlayHostSession*>(m_session.Get());
  // Port 0 was asked for, so the real one is read back here for guests to join. Without a host
  // session it stays 0.
  m_port = host ? host->GetPort() : 0;
  return StartServer(builder) && StartClient("Host", true);
}

bool CGameHarness::StartGuest(uint16_t port, const char* password, const char* name)
{
  m_netLog = std::make_unique<CKeptLog>();
  m_service.Reset(new CNetDPlayService("127.0.0.1", port, m_netLog.get(), HarnessTimings()));
  ky_vector<OwnerPtr<IKyNetSessEnum>> found;
  m_service->EnumSessions(found, kHarnessApp, true, true);
  if (found.empty())
  {
    return false;
  }
  m_session.Reset(m_service->JoinSession(found[0].Get(), password));
  // A join that gives no session stops here, since StartClient uses the session without a check.
  return m_session && StartClient(name, true);
}

bool CGameHarness::StartServer(IKelServerBuilder* builder)
{
  if (!m_session)
  {
    // The caller has handed the builder over, so it is freed even when no server is made to take
    // it.
    delete builder;
    return false;
  }
  m_server = std::make_unique<CKelServer>(m_session.Get(), builder, m_serverTimer);
  m_serverWork = std::make_unique<CServerWork>(m_server.get());
  return m_server->Start();
}

bool CGameHarness::StartClient(const char* name, bool sessionEvents)
{
  // The reception comes before the player, whose reception window needs its message number, and
  // the client before the proxy that points at it.
  m_reception = std::make_unique<CReception>(this);
  m_client = std::make_unique<CKelClient>(this);
  m_player.Reset(m_session->CreateClientPlayer(
      sessionEvents ? new CKyNetSystemProxy(m_client.get()) : nullptr,
      new CKyNetReceptionWnd(CUIManager::Get()->GetWindow(), m_reception->message), name));
  if (!m_player)
  {
    return false;
  }
  m_client->GetCommandQueue()->AddNotify(this);
  m_client->SetCommandsEnabled(true);
  return true;
}

const GUID& CGameHarness::Application()
{
  return kHarnessApp;
}

std::vector<std::string> CGameHarness::NetLines() const
{
  // Single play makes no log and gives an empty list.
  return m_netLog ? m_netLog->Lines() : std::vector<std::string>();
}

void CGameHarness::StopServer()
{
  if (m_server)
  {
    // The server object stays after its thread has stopped, so GetServer still returns it.
    m_server->Stop();
  }
}

bool CGameHarness::RunOnServer(const std::function<void()>& work, int milliseconds)
{
  // A guest, or a harness not yet started, has no server work and gets false at once.
  return m_serverWork && m_serverWork->Run(work, milliseconds);
}

void CGameHarness::BeforeNextServerWork(std::function<void()> work)
{
  if (m_serverWork)
  {
    m_serverWork->Before(std::move(work));
  }
}

bool CGameHarness::RunCaughtUp(const std::function<void()>& work, int tries)
{
  if (!Settle())
  {
    return false;
  }
  for (int attempt = 0; attempt < tries; ++attempt)
  {
    // Whatever the server sent before the work arrives before the next
    // settle's answer: when nothing but that answer came, the client had it
    // all while the work ran.
    const std::size_t mark = received.size();
    // The work may run several times, so it should overwrite its results rather than add to them.
    if (!RunOnServer(work) || !Settle())
    {
      return false;
    }
    // With 40 names before the work, 41 after the settle means only its answer came; 42 means the
    // server sent something else, and the work runs again.
    if (received.size() == mark + 1)
    {
      return true;
    }
  }
  return false;
}

bool CGameHarness::DeliverToServer(CNetMsg& message, uint32_t sender)
{
  CStreamBits stream;
  if (!WriteNetMsg(message, stream))
  {
    return false;
  }
  bool taken = false;
  CNetMsgDispatcher* dispatcher = m_server ? m_server->GetDispatcher() : nullptr;
  // The result is read only after RunOnServer has returned true, when the server thread has
  // finished writing it.
  return dispatcher != nullptr &&
         RunOnServer([&] { taken = dispatcher->Dispatch(stream.GetData(), sender, stream.GetSize()) > 0; }) &&
         taken;
}

void CGameHarness::LeaveSession()
{
  if (m_client)
  {
    m_client->GetCommandQueue()->RemoveNotify(this);
  }
  m_client.reset();
  m_player.Reset();
}

IKyNetPlayer* CGameHarness::GetLocalPlayer()
{
  return m_player.Get();
}

bool CGameHarness::SendToServer(CNetMsg& message)
{
  CStreamBits stream;
  return m_player && WriteNetMsg(message, stream) && m_player->SendMessage(kNetServerId, stream.GetData());
}

bool CGameHarness::Receive()
{
  // A window message can still be waiting after the player has left the session.
  if (!m_player)
  {
    return false;
  }
  uint32_t sender = 0;
  if (m_player->ReceiveMessage(sender, m_buffer.data()) == IKyNetPlayer::kReceiveMessage)
  {
    char name[CNetMsg::kNameSize] = {};
    // One byte less than the zeroed array is copied, so the name always ends in a zero.
    std::memcpy(name, m_buffer.data() + CNetMsg::kNameOffset, CNetMsg::kNameSize - 1);
    received.emplace_back(name);
    if (received.back() == CRefreshInfo::kMsgName)
    {
      CRefreshInfo refresh;
      // The refresh is read through a stream of its own, just to note its types; the dispatcher
      // still gets the message from the buffer below.
      CStreamBits stream(m_buffer.data(), static_cast<int>(GetNetMsgSize(m_buffer.data())), false);
      ReadNetMsg(refresh, stream);
      std::vector<int> types;
      for (const CKelmoraID& id : refresh.GetObjectIds())
      {
        types.push_back(id.GetType());
      }
      refreshTypes.push_back(types);
    }
    if (m_hook)
    {
      // The name and bytes are valid only during the call: the next reception overwrites the
      // buffer.
      m_hook(name, m_buffer.data(), static_cast<int>(GetNetMsgSize(m_buffer.data())));
    }
    m_dispatcher.Dispatch(m_buffer.data(), sender, static_cast<int>(m_buffer.size()));
  }
  return m_player->GetMessageCount() > 0;
}

bool CGameHarness::PumpUntil(const std::function<bool()>& done, int milliseconds)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done() && std::chrono::steady_clock::now() < deadline)
  {
    if (!PumpOnce())
    {
      // Sleeps only when no message was waiting, so a busy exchange runs at full speed.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Asked once more, so that a condition met by the last messages counts even when the deadline
  // has passed.
  return done();
}

int CGameHarness::CountReceived(const char* messageName) const
{
  return static_cast<int>(std::count(received.begin(), received.end(), std::string(messageName)));
}

bool CGameHarness::WaitFor(const char* messageName, int count)
{
  // The count covers everything in the received list, not just what comes from now on: a message
  // that came earlier satisfies a count of 1 at once.
  return PumpUntil([&] { return CountReceived(messageName) >= count; });
}

CPhase* CGameHarness::CreateMenusPhase(CKelClient*)
{
  return new CHarnessPhase;
}

CPhase* CGameHarness::CreateGamePhase(CKelClient*, uint8_t)
{
  return new CHarnessPhase;
}

CPhase* CGameHarness::CreateEndGamePhase(CKelClient*, const CCmdScenarioEndMsg&)
{
  return new CHarnessPhase;
}

namespace
{
// The view's listener of the ruin and illusion animations: the screen or
// message it would open is closed at once.
class CHarnessAnimationEnd : public ICmdLootRuinNotify, public ICmdStackIllusionNotify
{
public:
  void OnLootRuinShown(CCmdLootRuinMsg* command) override { command->Acknowledge(); }
  void OnIllusionShown(CCmdStackIllusionMsg* command) override { command->Acknowledge(); }
};

CHarnessAnimationEnd g_animationEnd;
}

void CGameHarness::OnCommandEnd(CCommandMsg* command)
{
  if (afterCommand)
  {
    afterCommand(*command);
  }
}

void CGameHarness::OnCommandStart(CCommandMsg* command)
{
  // Copied before it is played, so the record shows the command as it arrived.
  played.emplace_back(command->Clone());
  // Settle waits for the queue to run empty, so each case must acknowledge the command or start an
  // animation that ends it.
  switch (command->GetType())
  {
  case kCmdLootRuin:
    static_cast<CCmdLootRuinMsg*>(command)->PlayAnimation(&g_animationEnd);
    break;
  case kCmdStackIllusion:
    static_cast<CCmdStackIllusionMsg*>(command)->PlayAnimation(&g_animationEnd);
    break;
  case kCmdPickupBag:
  {
    // Another player's pick-up is shown by its animation; the local
    // player's opens the pick-up screen, closed at once.
    auto* pickup = static_cast<CCmdPickupBagMsg*>(command);
    CCommandQueue* queue = command->GetQueue();
    const CKelmoraID* local = queue != nullptr ? queue->GetLocalPlayerId() : nullptr;
    const CKelmoraID owner = queue != nullptr ? queue->GetObjectOwner(pickup->GetStack()) : CKelmoraID();
    // Without a queue or a local player the pick-up counts as another player's and is animated.
    if (local == nullptr || !(owner == *local))
    {
      pickup->PlayAnimation();
    }
    else
    {
      command->Acknowledge();
    }
    break;
  }
  default:
    command->Acknowledge();
    break;
  }
}

CKelmoraID CGameHarness::GetObjectOwner(const IKelmoraObjectMap* map, CKelmoraID object)
{
  // The leading colons pick the free function, which this method's name would otherwise hide. An
  // object without an owner gives a default identifier.
  const CKelmoraID* owner = ::GetObjectOwner(map, &object);
  return owner != nullptr ? *owner : CKelmoraID();
}

bool CGameHarness::WalkStack(const CKelmoraID& stack, const MapPosition& target)
{
  CKelDataCache* cache = m_client ? m_client->GetDataCache() : nullptr;
  if (cache == nullptr || FindObjectAs<CKelStack>(cache, &stack) == nullptr)
  {
    return false;
  }
  CStackMovePath search(cache, stack, target, false, true, false);
  CStackMovePath::Points all;
  search.GetPoints(&all, true);
  if (all.empty())
  {
    return false;
  }
  ky_vector<CPathPoint> path;
  for (const CPathPoint& point : all)
  {
    path.push_back(point);
  }
  // The move starts at the first point of the path found. True means only that the request was
  // sent; Settle before looking at the result.
  CStackMoveMsg move(stack, POINT{all.front().x, all.front().y}, POINT{target.x, target.y}, path);
  return SendToServer(move);
}

bool CGameHarness::Settle()
{
  // Counted before asking, since earlier answers stay in the list: with 2 already there, the wait
  // is for the third.
  const int answers = CountReceived(CGameVersionMsg::kMsgName);
  CMenusReqVersionMsg question;
  if (!SendToServer(question) || !WaitFor(CGameVersionMsg::kMsgName, answers + 1))
  {
    return false;
  }
  CCommandQueue* queue = m_client ? m_client->GetCommandQueue() : nullptr;
  // The answer shows only that the messages have arrived; their commands may still be queued, so
  // the client is pumped until none is pending or waiting.
  return queue != nullptr &&
         PumpUntil([queue] { return queue->GetPendingCount() == 0 && queue->GetWaitingCount() == 0; });
}

bool CGameHarness::EnterAsWarrior()
{
  return EnterAsWarrior(LRaceCategory::L_HUMAN);
}

bool CGameHarness::EnterAsWarrior(const LRaceCategory& race)
{
  CMenusReqRaceMsg choice(race);
  // The race answer is awaited before the lord is sent. The lord and the start then go out
  // together, and the scenario message confirms both.
  if (!SendToServer(choice) || !WaitFor(CMenusAnsRaceMsg::kMsgName))
  {
    return false;
  }
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  CMenusReqStartGameMsg start;
  return SendToServer(lord) && SendToServer(start) && WaitFor(CStartScenarioMsg::kMsgName);
}
}
