/*
 * Keeps the table of windows and routes messages to their procedures. A window belongs to the
 * thread that made it: posting and invalidating work from other threads too, while destroying,
 * timers and direct sends need the owner. A posted message waits in the owner's queue until that
 * thread takes it with PeekMessage or GetMessage and passes it to DispatchMessage. The table's
 * lock is released before a procedure is called, so a procedure may itself make, find or destroy
 * windows.
 */
#include "Platform/Os/WindowMessages.h"

#include "Platform/Os/CThreadQueue.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/PlatformLog.h"

#include <atomic>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace
{
struct WindowRecord
{
  std::shared_ptr<CThreadQueue> queue;
  std::thread::id owner;
  std::atomic<WNDPROC> proc{nullptr};
  std::atomic<void*> userData{nullptr};
  // Set once by DestroyWindow; from then on PostMessage refuses the window.
  std::atomic<bool> destroying{false};
  std::string title;
};

// Every post and dispatch looks its window up, from both ends of a message
// at once; only making and destroying a window writes.
std::shared_mutex g_windowsLock;
std::unordered_map<std::uintptr_t, std::shared_ptr<WindowRecord>> g_windows;
// Starts at 1, so that a null handle is no window. Numbers are not handed out again, so a stale
// handle finds nothing.
std::uintptr_t g_nextWindow = 1;

// The shared pointer keeps the record alive for the caller even when the window leaves the table
// meanwhile.
std::shared_ptr<WindowRecord> FindWindow(HWND hwnd)
{
  std::shared_lock lock(g_windowsLock);
  auto it = g_windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == g_windows.end() ? nullptr : it->second;
}

std::shared_ptr<WindowRecord> FindOwnWindow(HWND hwnd)
{
  auto window = FindWindow(hwnd);
  if (window && window->owner != std::this_thread::get_id())
    return nullptr;
  return window;
}
}

HWND CreateMessageWindow(WNDPROC proc, const char* title)
{
  auto window = std::make_shared<WindowRecord>();
  window->queue = CThreadQueue::ForCurrentThread();
  window->owner = std::this_thread::get_id();
  window->proc = proc ? proc : DefWindowProc;
  window->title = title ? title : "";
  std::lock_guard lock(g_windowsLock);
  const std::uintptr_t id = g_nextWindow++;
  g_windows.emplace(id, std::move(window));
  return reinterpret_cast<HWND>(id);
}

bool DestroyWindow(HWND hwnd)
{
  auto window = FindOwnWindow(hwnd);
  // The exchange lets one call through: a WM_DESTROY handler that calls DestroyWindow again gets
  // false instead of recursing.
  if (!window || window->destroying.exchange(true))
    return false;
  // The window is still in the table here, so its procedure can reach the user data during
  // WM_DESTROY.
  window->proc.load()(hwnd, WM_DESTROY, 0, 0);
  window->queue->DiscardWindow(hwnd);
  std::lock_guard lock(g_windowsLock);
  g_windows.erase(reinterpret_cast<std::uintptr_t>(hwnd));
  return true;
}

bool IsWindow(HWND hwnd)
{
  return FindWindow(hwnd) != nullptr;
}

WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc)
{
  auto window = FindOwnWindow(hwnd);
  if (!window || !proc)
    return nullptr;
  return window->proc.exchange(proc);
}

bool SetWindowUserData(HWND hwnd, void* data)
{
  auto window = FindWindow(hwnd);
  if (!window)
    return false;
  window->userData = data;
  return true;
}

void* GetWindowUserData(HWND hwnd)
{
  auto window = FindWindow(hwnd);
  return window ? window->userData.load() : nullptr;
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = timeGetTime();
  if (!hwnd)
  {
    // Without a window the message goes to the caller's own queue. DispatchMessage finds no window
    // for it and answers 0, so the message loop has to handle it itself.
    CThreadQueue::ForCurrentThread()->Post(msg);
    return true;
  }
  auto window = FindWindow(hwnd);
  if (!window || window->destroying)
    return false;
  window->queue->Post(msg);
  return true;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  auto window = FindWindow(hwnd);
  if (!window)
    return 0;
  if (window->owner != std::this_thread::get_id())
  {
    // Threads meet through posted messages only: a call into another
    // thread's window procedure would run it on the wrong thread.
    PlatformLog("SendMessage refused: window %p belongs to another thread (message 0x%04X); post it instead",
                static_cast<void*>(hwnd), message);
    return 0;
  }
  return window->proc.load()(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
  CThreadQueue::ForCurrentThread()->PostQuit(exitCode);
}

bool PeekMessage(MSG* msg, bool remove)
{
  MSG taken;
  if (!CThreadQueue::ForCurrentThread()->Peek(taken, remove))
    return false;
  if (msg)
    *msg = taken;
  return true;
}

bool GetMessage(MSG* msg)
{
  MSG taken;
  CThreadQueue::ForCurrentThread()->Get(taken);
  if (msg)
    *msg = taken;
  // False for WM_QUIT ends a loop that runs while GetMessage is true; the quit message, with its
  // exit code, has been stored by then.
  return taken.message != WM_QUIT;
}

void WaitMessage()
{
  CThreadQueue::ForCurrentThread()->Wait();
}

void WaitMessage(std::uint32_t maxMilliseconds)
{
  CThreadQueue::ForCurrentThread()->Wait(maxMilliseconds);
}

LRESULT DispatchMessage(const MSG* msg)
{
  if (!msg)
    return 0;
  // A nonzero lParam is the timer's own procedure, called in place of the window's, and only while
  // the window still exists.
  if (msg->message == WM_TIMER && msg->lParam != 0)
  {
    if (IsWindow(msg->hwnd))
      reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  auto window = FindOwnWindow(msg->hwnd);
  if (!window)
    return 0;
  return window->proc.load()(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM, LPARAM)
{
  switch (message)
  {
  case WM_CLOSE:
    DestroyWindow(hwnd);
    return 0;
  case WM_PAINT:
    // Clears the invalid mark. A procedure that handles WM_PAINT itself must call EndPaint too, or
    // the window stays invalid and the next UpdateWindow paints it again.
    EndPaint(hwnd);
    return 0;
  default:
    return 0;
  }
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, std::uint32_t milliseconds, TIMERPROC proc)
{
  auto window = FindOwnWindow(hwnd);
  // An id of 0 is refused because 0 is the answer for failure.
  if (!window || id == 0)
    return 0;
  return window->queue->SetTimer(hwnd, id, milliseconds, proc) ? id : 0;
}

bool KillTimer(HWND hwnd, UINT_PTR id)
{
  auto window = FindOwnWindow(hwnd);
  return window && window->queue->KillTimer(hwnd, id);
}

bool InvalidateWindow(HWND hwnd)
{
  auto window = FindWindow(hwnd);
  if (!window)
    return false;
  window->queue->SetInvalid(hwnd, true);
  return true;
}

bool UpdateWindow(HWND hwnd)
{
  auto window = FindOwnWindow(hwnd);
  if (!window)
    return false;
  // Paints at once by a direct call, without passing through the queue; a window that is not
  // invalid is left alone.
  if (window->queue->IsInvalid(hwnd))
    window->proc.load()(hwnd, WM_PAINT, 0, 0);
  return true;
}

HDC BeginPaint(HWND hwnd)
{
  // The device context is the window handle under another type, so nothing is allocated and
  // EndPaint needs just the window.
  return IsWindow(hwnd) ? reinterpret_cast<HDC>(hwnd) : nullptr;
}

void EndPaint(HWND hwnd)
{
  if (auto window = FindWindow(hwnd))
    window->queue->SetInvalid(hwnd, false);
}

UINT RegisterWindowMessage(const char* name)
{
  static std::mutex lock;
  static std::map<std::string, UINT> numbers;
  if (!name || !*name)
    return 0;
  std::string key(name);
  // Names that differ only in the case of their letters share one number.
  for (char& c : key)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::lock_guard guard(lock);
  auto it = numbers.find(key);
  if (it != numbers.end())
    return it->second;
  // Numbers follow the order of registration: the first name gets 0xC000, the second 0xC001. Once
  // 0xFFFF is taken, new names get 0 while known ones keep theirs.
  const UINT number = WM_REGISTERED_FIRST + static_cast<UINT>(numbers.size());
  if (number > 0xFFFF)
    return 0;
  numbers.emplace(std::move(key), number);
  return number;
}
