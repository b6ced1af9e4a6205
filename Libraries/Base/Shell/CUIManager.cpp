/*
 * Runs the main window and its message loop through a single shell object held in g_shell. Create
 * builds the window, display and controller; Run then repeats a pass that drains deferred
 * deletions, records time and pointer, dispatches at most one message, gives the idle handlers a
 * step and sleeps until a message or a due time. WindowProc leads messages to HandleMessage, which
 * gives mouse and key events to the controller only while the shell is active. Closing goes from
 * the quit handlers to DestroyWindow, whose WM_DESTROY drops the window and posts the WM_QUIT that
 * ends Run.
 */
#include "Base/Shell/CUIManager.h"

#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/DeleteLater.h"

#include "Base/Strings/CodePage.h"
#include "Base/Strings/StringResources.h"
#include "Platform/Display/CDisplayWindow.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/ComThreading.h"
#include "Platform/Os/MessageBox.h"
#include "Platform/Os/WindowMessages.h"

#include <algorithm>
#include <cstring>
#include <list>

namespace
{
constexpr UINT_PTR kTickId = 1;
constexpr std::uint32_t kTickPeriod = 55;
// While an idle handler has work and names no time for it, the loop looks
// again after this long, sooner when a message comes: a hundred passes a
// second at most, and no core spent spinning between them. Handlers that
// know when their next frame is due name that time (IdleDueAt) instead.
constexpr std::uint32_t kFramePeriod = 10;
constexpr int kMaxTitle = 256;
constexpr int kMaxResourceText = 1027;

// Owns the window of the shell and the display window that shows it.
class CShellWindow
{
public:
  CShellWindow(HWND hwnd, std::unique_ptr<CDisplayWindow> display)
      : m_hwnd(hwnd), m_display(std::move(display))
  {
  }
  ~CShellWindow()
  {
    // The display goes first, while the window it was opened on still exists.
    m_display.reset();
    if (IsWindow(m_hwnd))
      DestroyWindow(m_hwnd); // does nothing while the window is being destroyed
  }
  HWND Handle() const { return m_hwnd; }
  CDisplayWindow* Display() const { return m_display.get(); }

private:
  HWND m_hwnd;
  std::unique_ptr<CDisplayWindow> m_display;
};

// The timing half of a timer. The handler sits in the controller under the same id, so AddTimer
// and RemoveTimer must keep the two in step. lastRun holds the recorded pass time of the last
// firing, or of the registration before that.
struct TimerRecord
{
  int id;
  std::uint32_t lastRun;
  std::uint32_t interval;
};

SmartPtr<CUIManager> g_shell;

// The shell's point of a mouse message: the two 16-bit words of lparam, read
// unsigned. The window covers the screen from 0, 0, so it is also the
// screen point.
POINT PointOf(LPARAM lParam)
{
  POINT point;
  point.x = static_cast<std::int32_t>(LoWord(static_cast<std::uintptr_t>(lParam)));
  point.y = static_cast<std::int32_t>(HiWord(static_cast<std::uintptr_t>(lParam)));
  return point;
}

bool IsEarlier(std::uint32_t a, std::uint32_t b)
{
  // The difference is taken modulo 2^32 and read as signed, so the order survives the wrap of the
  // millisecond clock: for a = 0xFFFFFFF0 and b = 0x10 it is 0x20, and a is earlier. Equal times
  // give false. It holds for times less than 2^31 ms, about 24 days, apart.
  return static_cast<std::int32_t>(b - a) > 0;
}
}

struct CUIManagerState
{
  CUIManagerState() { CoInitialize(); }
  ~CUIManagerState()
  {
    // Released by hand because members are destroyed only after this body, which would be after
    // CoUninitialize.
    controller.Reset();
    window.Reset();
    timers.clear();
    CoUninitialize();
  }

  OwnerPtr<CShellWindow> window;
  // The window's handle, fixed at creation: other threads post through it
  // while the main thread may be destroying the window.
  HWND handle = nullptr;
  OwnerPtr<CKyUIController> controller;
  WNDPROC previousProc = nullptr;
  void* instance = nullptr;
  void* resourceInstance = nullptr;
  char title[kMaxTitle + 1] = {};
  bool active = false;
  bool iconic = false;
  UINT_PTR tickId = 0;
  std::list<TimerRecord> timers;
  // The record OnTick visits next. It lives here rather than in OnTick so that RemoveTimer can
  // move it off a record about to be erased.
  std::list<TimerRecord>::iterator timerWalk = timers.end();
  int nextTimerId = 1;
  // The time recorded at the start of the pass, not the current time; it stands still while
  // handlers run.
  std::uint32_t time = 0;
  POINT cursor;
  // The earliest time an idle step of this pass named, if any.
  bool hasIdleDue = false;
  std::uint32_t idleDue = 0;
};

CUIManager::CUIManager(std::unique_ptr<CUIManagerState> state) : m_state(std::move(state)) {}

CUIManager::~CUIManager() = default;

bool CUIManager::Create(const char* title, void* instance, void*, void*)
{
  if (g_shell)
    return false;
  const char* text = title ? title : "";
  HWND hwnd = CreateMessageWindow(DefWindowProc, text);
  std::unique_ptr<CDisplayWindow> display = CDisplayWindow::Open(hwnd, AnsiToUtf8(text).c_str());
  // WindowProc goes in only once the display is open. The procedure it replaces is kept, because
  // PassOn hands it the messages the shell does not use up.
  WNDPROC previous = display ? SetWindowProc(hwnd, WindowProc) : nullptr;
  if (!previous)
  {
    display.reset();
    DestroyWindow(hwnd);
    return false;
  }
  auto state = std::make_unique<CUIManagerState>();
  state->window.Reset(new CShellWindow(hwnd, std::move(display)));
  state->handle = hwnd;
  state->controller.Reset(new CKyUIController(hwnd));
  state->previousProc = previous;
  state->instance = instance;
  state->resourceInstance = instance;
  // strncpy writes no terminator when the title has 256 characters or more; the extra zeroed byte
  // of the array ends it then.
  std::strncpy(state->title, text, kMaxTitle);
  state->active = true;
  state->iconic = false;
  state->nextTimerId = 1;
  state->time = timeGetTime();
  // Must come before the window is updated below: WindowProc finds the shell through g_shell and
  // gives everything to DefWindowProc until it is set.
  g_shell.Reset(new CUIManager(std::move(state)));
  CGlobalServices::Started("CUIManager", &CUIManager::Destroy);
  InvalidateWindow(hwnd);
  UpdateWindow(hwnd);
  g_shell->m_state->tickId = SetTimer(hwnd, kTickId, kTickPeriod, TickProc);
  return g_shell->m_state->tickId == kTickId;
}

SmartPtr<CUIManager> CUIManager::Get()
{
  return g_shell;
}

void CUIManager::Destroy()
{
  // Drops only this reference. Run, TickProc and WindowProc each hold a copy while they work, so
  // the shell outlives a Destroy called from a handler.
  g_shell.Reset();
}

int CUIManager::Run()
{
  SmartPtr<CUIManager> keepAlive = g_shell; // a handler may drop the last outside copy
  CUIManagerState& s = *m_state;
  if (HWND hwnd = GetWindow())
  {
    // Activation and minimizing may have changed since Create, so both flags are read afresh
    // before the first redraw.
    s.active = GetForegroundWindow() == hwnd;
    s.iconic = IsIconic(hwnd);
    Redraw();
  }
  for (;;)
  {
    // At the top of a pass no handler called by this loop is still on the stack, so objects whose
    // deletion was put off can go.
    DrainDeleteLater();
    RecordPass(timeGetTime(), ::GetCursorPos());
    MSG msg;
    if (PeekMessage(&msg, true))
    {
      if (msg.message == WM_QUIT)
      {
        // The loop does not come round to its top again, so what the last handlers put off is
        // deleted here.
        DrainDeleteLater();
        return static_cast<int>(msg.wParam);
      }
      // Peeking translated the waiting input events: the pointer is where
      // the player left it, as the window system would report it.
      s.cursor = ::GetCursorPos();
      DispatchMessage(&msg);
    }
    // Once WM_DESTROY has dropped the window, idle steps and waiting both stop, and the loop goes
    // straight on to fetch WM_QUIT.
    if (s.controller && s.window)
    {
      const bool moving = s.controller->OnIdle();
      // Only looks, without removing. While messages are queued the loop does not sleep, but takes
      // one per pass with an idle step after each.
      if (!PeekMessage(nullptr, false))
        WaitForNextPass(moving);
    }
  }
}

void CUIManager::WaitForNextPass(bool moving)
{
  const CUIManagerState& s = *m_state;
  // INFINITE is the largest 32-bit value, so the std::min below works for it too. Idle with a step
  // due in 16 ms waits 16; busy with one due in 25 ms waits 10; a due time already past gives 0
  // and returns at once.
  std::uint32_t wait = moving ? kFramePeriod : INFINITE;
  if (s.hasIdleDue)
  {
    const std::uint32_t now = timeGetTime();
    const std::uint32_t untilDue = IsEarlier(now, s.idleDue) ? s.idleDue - now : 0;
    wait = std::min(wait, untilDue);
  }
  if (wait == 0)
    return;
  if (wait == INFINITE)
    WaitMessage();
  else
    WaitMessage(wait);
}

std::optional<std::uint32_t> CUIManager::GetIdleDue() const
{
  return m_state->hasIdleDue ? std::optional<std::uint32_t>(m_state->idleDue) : std::nullopt;
}

void CUIManager::IdleDueAt(std::uint32_t time)
{
  CUIManagerState& s = *m_state;
  // The earliest time wins: 1030, 1020 and 1050 in one pass leave 1020. The separate flag is
  // needed because every value, 0 included, is a valid clock time.
  if (!s.hasIdleDue || IsEarlier(time, s.idleDue))
    s.idleDue = time;
  s.hasIdleDue = true;
}

HWND CUIManager::GetWindow() const
{
  return m_state->window ? m_state->window->Handle() : nullptr;
}

bool CUIManager::IsActive() const
{
  return m_state->active && !m_state->iconic;
}

std::uint32_t CUIManager::GetTime() const
{
  return m_state->time;
}

POINT CUIManager::GetCursorPos() const
{
  return m_state->cursor;
}

void CUIManager::RecordPass(std::uint32_t time, const POINT& cursor)
{
  m_state->time = time;
  m_state->cursor = cursor;
  // Due times count for one pass only; an idle handler that still needs its time must name it
  // again in its next step.
  m_state->hasIdleDue = false;
}

bool CUIManager::IsMouseButtonDown(unsigned virtualKey) const
{
  // With swapped buttons the caller's left button is the physical right one. The exchange is made
  // here because the key state is taken to be that of the physical buttons.
  if (GetSystemMetrics(SM_SWAPBUTTON))
  {
    if (virtualKey == VK_LBUTTON)
      virtualKey = VK_RBUTTON;
    else if (virtualKey == VK_RBUTTON)
      virtualKey = VK_LBUTTON;
  }
  // The top bit of the 16 says that the button is down now; the other bits are masked away.
  return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

bool CUIManager::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
  // A window destroyed meanwhile refuses the message.
  return m_state->handle && ::PostMessage(m_state->handle, message, wParam, lParam);
}

void CUIManager::Redraw()
{
  if (HWND hwnd = GetWindow())
  {
    InvalidateWindow(hwnd);
    UpdateWindow(hwnd);
  }
}

int CUIManager::MessageBox(const char* text, UINT type)
{
  return ::MessageBox(GetWindow(), AnsiToUtf8(text ? text : "").c_str(), AnsiToUtf8(m_state->title).c_str(),
                      type);
}

int CUIManager::MessageBoxRes(unsigned resourceId, UINT type)
{
  char text[kMaxResourceText + 1];
  LoadStringResource(resourceId, text, sizeof text);
  return MessageBox(text, type);
}

int CUIManager::AddTimer(CTimerHandler* handler, std::uint32_t interval)
{
  CUIManagerState& s = *m_state;
  const int id = s.nextTimerId++;
  // Counting starts from the recorded pass time, so the first firing comes at least one interval
  // after it. A refused handler still uses up its id, so a later timer cannot get the same one.
  s.timers.push_back(TimerRecord{id, s.time, interval});
  const int result = s.controller ? s.controller->AddTimerHandler(id, handler) : 0;
  if (result == 0)
    s.timers.pop_back(); // a refused handler leaves no record that could fire
  return result;
}

void CUIManager::RemoveTimer(int timerId)
{
  CUIManagerState& s = *m_state;
  if (s.controller)
    s.controller->RemoveTimerHandler(timerId);
  // 0 is what a failed AddTimer returns, and no record carries it.
  if (timerId == 0)
    return;
  for (auto it = s.timers.begin(); it != s.timers.end(); ++it)
  {
    if (it->id != timerId)
      continue;
    // Happens when a timer handler removes the timer next in line. Erasing would leave timerWalk
    // dangling, so it steps on first; iterators to other list elements stay valid.
    if (s.timerWalk == it)
      ++s.timerWalk;
    s.timers.erase(it);
    return;
  }
}

void CUIManager::OnTick()
{
  CUIManagerState& s = *m_state;
  s.timerWalk = s.timers.begin();
  while (s.timerWalk != s.timers.end())
  {
    TimerRecord& record = *s.timerWalk;
    // Moved on before the handler runs, because the handler may erase the current record.
    ++s.timerWalk;
    // Timers are checked only on the 55 ms tick, so an interval is in effect rounded up: with
    // ticks at 55, 110, 165 and 220, an interval of 100 started at 0 fires at 110 and 220. A timer
    // added during this walk is reached too, but its lastRun equals the current time, so it waits
    // for a later tick.
    if (IsEarlier(record.lastRun, s.time) && s.time - record.lastRun >= record.interval)
    {
      // Set to the present time rather than moved on by one interval, so periods missed during a
      // long pass are not made up. This and the copy of the id come before the call, after which
      // the record may be gone.
      record.lastRun = s.time;
      const int id = record.id;
      if (s.controller)
        s.controller->OnTimer(id); // may remove any timer, this one included
    }
  }
}

// Defines the add and remove pair for one kind of handler. Without a controller, adding answers 0
// and removing does nothing.
#define CUI_FORWARD(Kind, Type)                                                                              \
  int CUIManager::Add##Kind##Handler(Type* handler)                                                          \
  {                                                                                                          \
    return m_state->controller ? m_state->controller->Add##Kind##Handler(handler) : 0;                       \
  }                                                                                                          \
  void CUIManager::Remove##Kind##Handler(int id)                                                             \
  {                                                                                                          \
    if (m_state->controller)                                                                                 \
      m_state->controller->Remove##Kind##Handler(id);                                                        \
  }

CUI_FORWARD(Idle, CIdleHandler)
CUI_FORWARD(Paint, CPaintHandler)
CUI_FORWARD(AppAct, CAppActHandler)
CUI_FORWARD(Key, CKeyHandler)
CUI_FORWARD(Button, CButtonHandler)
CUI_FORWARD(Mouse, CMouseHandler)
CUI_FORWARD(Quit, CQuitHandler)
#undef CUI_FORWARD

int CUIManager::AddMsgHandler(UINT message, CMsgHandler* handler)
{
  return m_state->controller ? m_state->controller->AddMsgHandler(message, handler) : 0;
}

void CUIManager::RemoveMsgHandler(UINT message, int id)
{
  if (m_state->controller)
    m_state->controller->RemoveMsgHandler(message, id);
}

void CUIManager::TickProc(HWND, UINT, UINT_PTR, std::uint32_t)
{
  // The copy keeps the shell alive if a timer handler lets go of the last other reference.
  if (SmartPtr<CUIManager> shell = g_shell)
    shell->OnTick();
}

LRESULT CUIManager::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  SmartPtr<CUIManager> shell = g_shell;
  // Covers messages that arrive outside the shell's working life, such as those still sent to the
  // window after WM_DESTROY has dropped it from the state.
  if (!shell || !shell->m_state->controller || !shell->m_state->window)
    return DefWindowProc(hwnd, message, wParam, lParam);
  return shell->HandleMessage(hwnd, message, wParam, lParam);
}

LRESULT CUIManager::PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  WNDPROC previous = m_state->previousProc ? m_state->previousProc : DefWindowProc;
  return previous(hwnd, message, wParam, lParam);
}

LRESULT CUIManager::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  CUIManagerState& s = *m_state;
  CKyUIController& controller = *s.controller;
  const auto word = [](std::uintptr_t v) { return static_cast<std::uint16_t>(v); };
  switch (message)
  {
  case WM_DESTROY:
    OnDestroyMessage();
    return 0;
  case WM_SIZE:
    s.iconic = wParam == SIZE_MINIMIZED;
    return PassOn(hwnd, message, wParam, lParam);
  case WM_QUIT:
    return PassOn(hwnd, message, wParam, lParam);
  case WM_PAINT:
    OnPaintMessage(hwnd);
    return 0;
  case WM_CLOSE:
    OnCloseMessage(hwnd);
    return 0;
  case WM_ERASEBKGND:
    // Claims the background as erased, since OnPaintMessage fills the window with black itself.
    return 1;
  case WM_ACTIVATEAPP:
  {
    LRESULT result = 0;
    OnActivateMessage(hwnd, message, wParam, lParam, result);
    return result;
  }
  case WM_KEYDOWN:
    if (IsActive())
      controller.OnKey(word(message), word(wParam), word(static_cast<std::uintptr_t>(lParam)),
                       word(static_cast<std::uintptr_t>(lParam)));
    return 0;
  case WM_SYSKEYDOWN:
    // F10 arrives as a system key. Posting it again as a plain WM_KEYDOWN lets it reach the key
    // handlers like other keys and keeps it from the default handling, which would turn to the
    // menu.
    if (wParam == VK_F10)
    {
      ::PostMessage(hwnd, WM_KEYDOWN, VK_F10, 0);
      return 0;
    }
    return PassOn(hwnd, message, wParam, lParam);
  case WM_SYSCOMMAND:
    // Swallowed so that the menu key, the screen saver and monitor power saving do not interrupt
    // the program.
    if (wParam == SC_KEYMENU || wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER)
      return 0;
    return PassOn(hwnd, message, wParam, lParam);
  case WM_MOUSEMOVE:
    if (IsActive())
      controller.OnMouse(word(wParam), PointOf(lParam));
    return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
    if (IsActive())
      controller.OnButton(word(message), word(wParam), PointOf(lParam));
    return 0;
  case WM_UNICHAR:
    OnCharacter(wParam);
    return 0;
  default:
  {
    LRESULT result = 0;
    // true means that nobody took the message, so it goes on to the previous procedure.
    if (!controller.OnMessage(result, message, wParam, lParam))
      return result;
    return PassOn(hwnd, message, wParam, lParam);
  }
  }
}

void CUIManager::OnPaintMessage(HWND hwnd)
{
  // The window is filled with black first; the paint handlers draw over it.
  HDC dc = BeginPaint(hwnd);
  CShellWindow* window = m_state->window.Get();
  if (window && window->Display())
    window->Display()->PresentBlack();
  // An inactive or minimized shell skips the handlers, which leaves the window black.
  if (IsActive() && m_state->controller)
    m_state->controller->OnPaint(dc);
  // Must be reached on every path: until the paint is ended the window counts as needing one.
  EndPaint(hwnd);
}

void CUIManager::OnCloseMessage(HWND hwnd)
{
  if (!m_state->controller->OnQuit())
    return;
  // Stops the tick while the window it belongs to still exists.
  KillTimer(hwnd, m_state->tickId);
  DestroyWindow(hwnd);
}

void CUIManager::OnDestroyMessage()
{
  m_state->active = false;
  // From here on GetWindow returns null and Run gives no more idle steps. The 0 posted next
  // becomes the return value of Run.
  m_state->window.Reset();
  PostQuitMessage(0);
}

void CUIManager::OnActivateMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
  const bool active = wParam != 0;
  // A notice that changes nothing does not reach the handlers. Create sets the flag to true, so a
  // first activation right after it is passed on here.
  if (active == m_state->active)
  {
    result = PassOn(hwnd, message, wParam, lParam);
    return;
  }
  // Set before the handlers run, so that IsActive already gives them the new state.
  m_state->active = active;
  m_state->controller->OnActivate(active);
  // Painting while inactive calls no paint handlers, so this leaves the window black.
  if (!active)
    Redraw();
  result = 0;
}

// Typed text arrives as Unicode characters; the game sees WM_CHAR with the
// Windows-1252 byte, and characters that set lacks are dropped.
void CUIManager::OnCharacter(WPARAM codePoint)
{
  const int byte = codePoint <= 0x10FFFF ? UnicodeToAnsi(static_cast<char32_t>(codePoint)) : -1;
  LRESULT result = 0;
  // Both -1, for no matching byte, and 0 are dropped. The euro sign, U+20AC, arrives as byte 0x80.
  // The last argument is the lparam, a repeat count of one.
  if (byte > 0 && m_state->controller)
    m_state->controller->OnMessage(result, WM_CHAR, static_cast<WPARAM>(byte), 1);
}
