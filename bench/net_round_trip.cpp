// bench-links: Network2 Base Platform
// Round trips between two threads through the real reception path of single
// play: the client frames a message with a path of 60 values and sends it;
// the server player's reception posts to the server thread's window, whose
// procedure runs a reception step that dispatches the message to a map; the
// handler frames it again and answers it the same way back. Beside it, the
// plain ping-pong of the same bytes between two threads: copied in and out of
// a buffer under a mutex, each side woken through a condition variable.
// Timed in processor time of the whole process (both threads).
#include "Base/Streams/CStreamBits.h"
#include "BenchCompare.h"
#include "BenchPathMsg.h"
#include "Network2/CKyNetReceptionWnd.h"
#include "Network2/CNetMsg.h"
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
#include "Network2/NetMsgFields.h"
#include "Network2/NetMsgFraming.h"
#include "Platform/Os/WindowMessages.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int kRoundTrips = 5000;
constexpr UINT kMessagesWaiting = WM_USER + 77;

// One end of the trip: its thread's window, its reception step and the
// handler that answers (the server) or sends the next message (the client).
class Side
{
public:
  explicit Side(bool server) : m_server(server), m_send(CNetMsg::kMaxSize)
  {
    m_map.AddEntry(new CNetMsgMapEntry_member<CBenchPathMsg, Side>(this, &Side::OnPath));
    m_msg.stack = CKelmoraID("S143KC0001");
    for (int i = 0; i < 60; ++i)
      m_msg.path.push_back(i);
  }

  // On the side's own thread: its window, before any message can arrive.
  HWND MakeWindow()
  {
    m_window = CreateMessageWindow(&Side::Procedure, "bench");
    SetWindowUserData(m_window, this);
    return m_window;
  }
  void SetPlayer(IKyNetPlayer* player) { m_player = player; }
  void SetTrips(int trips) { m_left = trips; }

  void Send()
  {
    CStreamBits stream(m_send.data(), int(m_send.size()));
    WriteNetMsg(m_msg, stream);
    m_player->SendMessage(m_server ? kNetSingleClientId : kNetServerId, stream.GetData());
  }

  // The thread's loop until its quit message.
  void Run()
  {
    MSG msg;
    while (GetMessage(&msg))
      DispatchMessage(&msg);
    DestroyWindow(m_window);
  }

private:
  static LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
  {
    if (message != kMessagesWaiting)
      return DefWindowProc(hwnd, message, wParam, lParam);
    auto* side = static_cast<Side*>(GetWindowUserData(hwnd));
    if (side->m_receiver.Step(side->m_player))
      PostMessage(hwnd, kMessagesWaiting, 0, 0);
    return 0;
  }

  bool OnPath(const CBenchPathMsg* msg, uint32_t)
  {
    m_msg.path = msg->path;
    if (m_server)
      Send();
    else if (--m_left > 0)
      Send();
    else
      PostQuitMessage(0);
    return true;
  }

  bool m_server;
  HWND m_window = nullptr;
  IKyNetPlayer* m_player = nullptr;
  int m_left = 0;
  std::vector<uint8_t> m_send;
  CBenchPathMsg m_msg;
  CNetMsgDispatcher m_dispatcher;
  CNetMsgMap m_map{&m_dispatcher};
  CNetMsgReceiver m_receiver{&m_dispatcher, nullptr, nullptr};
};

// The message layer's round trips: both threads start, make their windows,
// the players are made with receptions that post to them, and the client
// sends the first message.
void RunOurs()
{
  Side client(false), server(true);
  client.SetTrips(kRoundTrips);
  std::promise<HWND> clientWindow, serverWindow;
  std::promise<void> ready;
  std::shared_future<void> go = ready.get_future().share();
  std::thread serverThread(
      [&]
      {
        serverWindow.set_value(server.MakeWindow());
        go.wait();
        server.Run();
      });
  std::thread clientThread(
      [&]
      {
        clientWindow.set_value(client.MakeWindow());
        go.wait();
        client.Send();
        client.Run();
      });
  IKyNetService* raw = nullptr;
  CreateSingleService(&raw, nullptr);
  OwnerPtr<IKyNetService> service(raw);
  OwnerPtr<IKyNetSession> session(service->CreateSession(GUID{}, "bench", nullptr));
  const HWND serverHwnd = serverWindow.get_future().get();
  OwnerPtr<IKyNetPlayerClient> clientPlayer(session->CreateClientPlayer(
      nullptr, new CKyNetReceptionWnd(clientWindow.get_future().get(), kMessagesWaiting), "bench"));
  OwnerPtr<IKyNetPlayerServer> serverPlayer(
      session->CreateServerPlayer(nullptr, new CKyNetReceptionWnd(serverHwnd, kMessagesWaiting)));
  client.SetPlayer(clientPlayer.Get());
  server.SetPlayer(serverPlayer.Get());
  ready.set_value();
  clientThread.join();
  PostMessage(serverHwnd, WM_QUIT, 0, 0);
  serverThread.join();
}

// The plain ping-pong: one buffer, a mutex, a condition variable per side.
void RunPlain(int size)
{
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size), 7);
  std::vector<uint8_t> shared(bytes.size()), out(bytes.size());
  std::mutex lock;
  std::condition_variable toServer, toClient;
  bool forServer = false, forClient = false;
  std::thread serverThread(
      [&]
      {
        std::vector<uint8_t> mine(shared.size());
        for (int i = 0; i < kRoundTrips; ++i)
        {
          std::unique_lock guard(lock);
          toServer.wait(guard, [&] { return forServer; });
          forServer = false;
          std::memcpy(mine.data(), shared.data(), mine.size());
          std::memcpy(shared.data(), mine.data(), mine.size());
          forClient = true;
          toClient.notify_one();
        }
      });
  for (int i = 0; i < kRoundTrips; ++i)
  {
    std::unique_lock guard(lock);
    std::memcpy(shared.data(), bytes.data(), bytes.size());
    forServer = true;
    toServer.notify_one();
    toClient.wait(guard, [&] { return forClient; });
    forClient = false;
    std::memcpy(out.data(), shared.data(), out.size());
  }
  serverThread.join();
}
}

int main()
{
  // The size of the message the trips carry.
  CBenchPathMsg probe;
  for (int i = 0; i < 60; ++i)
    probe.path.push_back(i);
  std::vector<uint8_t> buffer(CNetMsg::kMaxSize);
  CStreamBits stream(buffer.data(), int(buffer.size()));
  WriteNetMsg(probe, stream);
  const int size = stream.GetPosition();

  const double ours = bench::BestMicros([&] { RunOurs(); }, 7, CLOCK_PROCESS_CPUTIME_ID);
  const double plain = bench::BestMicros([&] { RunPlain(size); }, 7, CLOCK_PROCESS_CPUTIME_ID);
  char work[96];
  std::snprintf(work, sizeof work, "%d round trips of %d bytes between two threads", kRoundTrips, size);
  bench::PrintRatio(work, "mutex and condition variable", ours, plain);
  // The same in elapsed time, as a driver outside the program sees it: the
  // wake-ups' latency counts there, and the processor time does not.
  const double oursElapsed = bench::BestMicros([&] { RunOurs(); }, 7, CLOCK_MONOTONIC);
  const double plainElapsed = bench::BestMicros([&] { RunPlain(size); }, 7, CLOCK_MONOTONIC);
  std::snprintf(work, sizeof work, "%d round trips of %d bytes between two threads, elapsed", kRoundTrips,
                size);
  bench::PrintRatio(work, "mutex and condition variable", oursElapsed, plainElapsed);
  return 0;
}
