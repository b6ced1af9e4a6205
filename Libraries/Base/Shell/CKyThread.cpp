#include "Base/Shell/CKyThread.h"

#include "Platform/Os/CEvent.h"
#include "Platform/Os/COsThread.h"
#include "Platform/Os/ComThreading.h"
#include "Platform/Os/WindowMessages.h"

#include <atomic>
#include <map>

namespace
{
constexpr std::uint32_t kMaxTimerPeriod = 60000;

struct MsgEntry
{
  UINT message;
  SmartPtr<CMsgHandler> handler;
};

// Calls OnTimer of its thread object.
class CThreadTick : public CTimerHandler
{
public:
  explicit CThreadTick(CKyThread* thread) : m_thread(thread) {}
  void OnTimer() override { m_thread->OnTimer(); }

private:
  CKyThread* m_thread;
};
}

struct CKyThreadState
{
  std::atomic<HWND> window{nullptr};
  std::map<int, SmartPtr<CTimerHandler>> timers;
  int nextTimerId = 1;
  std::map<int, MsgEntry> messages;
  int nextMsgId = 1;
  COsThread thread;
  std::unique_ptr<CEvent> startEvent;
  bool started = false; // set by the thread before it signals the start event
  std::uint32_t timerPeriod;
};

CKyThread::CKyThread(std::uint32_t timerPeriod) : m_state(std::make_unique<CKyThreadState>())
{
  m_state->timerPeriod = timerPeriod;
}

CKyThread::~CKyThread()
{
  Stop();
  m_state->thread.Join(INFINITE);
  m_state->startEvent.reset();
}

bool CKyThread::OnInit()
{
  PeekMessage(nullptr, false); // makes sure the thread has its queue
  return true;
}

void CKyThread::OnExit() {}

bool CKyThread::Start()
{
  CKyThreadState& s = *m_state;
  if (IsRunning())
    return false;
  s.thread.Join(INFINITE); // a thread that ended by itself
  s.started = false;
  s.startEvent = std::make_unique<CEvent>(true);
  if (!s.thread.Start([this] { return Entry(); }))
  {
    s.startEvent.reset();
    return false;
  }
  s.startEvent->Wait(INFINITE);
  s.startEvent.reset();
  if (!s.started)
    s.thread.Join(INFINITE); // the thread is tidying up after a failed start
  return s.started;
}

int CKyThread::Entry()
{
  CoInitialize();
  Run();
  CoUninitialize();
  return 0;
}

void CKyThread::Run()
{
  CKyThreadState& s = *m_state;
  bool ready = false;
  HWND own = nullptr;
  if (!s.window)
  {
    own = CreateMessageWindow(WindowProc, "CKyThread");
    SetWindowUserData(own, this);
    s.window = own;
    AddTimer(SmartPtr<CTimerHandler>(new CThreadTick(this)), s.timerPeriod);
    ready = OnInit();
  }
  s.started = ready;
  s.startEvent->Set(); // the creator goes on from here; s.startEvent is not touched again
  if (ready)
  {
    MSG msg;
    while (GetMessage(&msg))
      DispatchMessage(&msg);
    OnExit();
  }
  if (own)
  {
    DestroyWindow(own); // nothing when the loop's close destroyed it already
    s.window = nullptr;
    s.timers.clear();
  }
}

bool CKyThread::IsRunning()
{
  return m_state->thread.IsStarted() && !m_state->thread.HasEnded();
}

void CKyThread::Stop()
{
  if (!IsRunning())
    return;
  ::PostMessage(m_state->window, WM_CLOSE, 0, 0);
  m_state->thread.Join(INFINITE);
}

HWND CKyThread::GetWindow() const
{
  return m_state->window;
}

bool CKyThread::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
  HWND hwnd = m_state->window;
  return hwnd && ::PostMessage(hwnd, message, wParam, lParam);
}

int CKyThread::AddTimer(SmartPtr<CTimerHandler> handler, std::uint32_t period)
{
  CKyThreadState& s = *m_state;
  if (!handler || period > kMaxTimerPeriod || !s.window)
    return 0;
  const int id =
      static_cast<int>(SetTimer(s.window, static_cast<UINT_PTR>(s.nextTimerId++), period, nullptr));
  if (id != 0)
    s.timers[id] = std::move(handler);
  return id;
}

int CKyThread::AddMsgHandler(SmartPtr<CMsgHandler> handler, UINT message)
{
  CKyThreadState& s = *m_state;
  const int id = s.nextMsgId++;
  if (!s.messages.emplace(id, MsgEntry{message, std::move(handler)}).second)
    return 0;
  return id;
}

bool CKyThread::RemoveMsgHandler(int id)
{
  return m_state->messages.erase(id) != 0;
}

LRESULT CKyThread::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  auto* self = static_cast<CKyThread*>(GetWindowUserData(hwnd));
  if (!self)
    return DefWindowProc(hwnd, message, wParam, lParam);
  if (message == WM_CLOSE)
    return DefWindowProc(hwnd, message, wParam, lParam);
  if (message == WM_DESTROY)
  {
    PostQuitMessage(0);
    return 0;
  }
  // Ascending registration id; the next entry is looked up after each call,
  // and the handler is held while it runs, so it may remove any handler.
  CKyThreadState& s = *self->m_state;
  for (auto it = s.messages.begin(); it != s.messages.end();)
  {
    const int id = it->first;
    if (it->second.message == message && it->second.handler)
    {
      SmartPtr<CMsgHandler> handler = it->second.handler;
      handler->OnMessage(wParam, lParam);
    }
    it = s.messages.upper_bound(id);
  }
  if (message == WM_TIMER)
  {
    auto timer = s.timers.find(static_cast<int>(wParam));
    if (timer != s.timers.end())
    {
      SmartPtr<CTimerHandler> handler = timer->second;
      handler->OnTimer();
    }
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
