/*
 * Keeps one registry of handlers for each kind of window event and fans an event out to the
 * handlers in it. Adding draws an id from one shared counter, except for timers, whose id the
 * caller supplies; removal needs the same id, and for a window message its number too. The
 * dispatch methods walk the matching registry and boil the walk down to a bool, whose meaning
 * differs by method: work pending, handlers called, quit allowed or message not taken.
 */
#include "Base/Shell/CKyUIController.h"

#include "Platform/Os/WindowMessages.h"

CKyUIController::CKyUIController(HWND window) : m_window(window) {}

// Emptied by hand to fix the order: timers first, message registries last. Left to the language,
// the members would go in reverse order of declaration, with the message registries first.
CKyUIController::~CKyUIController()
{
  m_timers.Clear();
  m_idle.Clear();
  m_paint.Clear();
  m_activate.Clear();
  m_key.Clear();
  m_button.Clear();
  m_mouse.Clear();
  m_quit.Clear();
  for (auto& entry : m_messages)
    entry.second->Clear();
  m_messages.Clear();
}

template <class Handler> int CKyUIController::Register(CHandlerRegistry<Handler>& registry, Handler* handler)
{
  // A null handler uses up no id. The counter starts at 1, so 0 is free to mean that nothing was
  // registered.
  if (!handler)
    return 0;
  const int id = m_nextId++;
  registry.Add(id, handler);
  return id;
}

int CKyUIController::AddIdleHandler(CIdleHandler* handler)
{
  return Register(m_idle, handler);
}

void CKyUIController::RemoveIdleHandler(int id)
{
  m_idle.Remove(id);
}

int CKyUIController::AddPaintHandler(CPaintHandler* handler)
{
  return Register(m_paint, handler);
}

void CKyUIController::RemovePaintHandler(int id)
{
  m_paint.Remove(id);
}

int CKyUIController::AddAppActHandler(CAppActHandler* handler)
{
  return Register(m_activate, handler);
}

void CKyUIController::RemoveAppActHandler(int id)
{
  m_activate.Remove(id);
}

int CKyUIController::AddKeyHandler(CKeyHandler* handler)
{
  return Register(m_key, handler);
}

void CKyUIController::RemoveKeyHandler(int id)
{
  m_key.Remove(id);
}

int CKyUIController::AddButtonHandler(CButtonHandler* handler)
{
  return Register(m_button, handler);
}

void CKyUIController::RemoveButtonHandler(int id)
{
  m_button.Remove(id);
}

int CKyUIController::AddMouseHandler(CMouseHandler* handler)
{
  return Register(m_mouse, handler);
}

void CKyUIController::RemoveMouseHandler(int id)
{
  m_mouse.Remove(id);
}

int CKyUIController::AddQuitHandler(CQuitHandler* handler)
{
  return Register(m_quit, handler);
}

void CKyUIController::RemoveQuitHandler(int id)
{
  m_quit.Remove(id);
}

int CKyUIController::AddMsgHandler(UINT message, CMsgHandler* handler)
{
  // Registries are keyed by the low 16 bits of the number, so 0x10400 would share the registry of
  // 0x0400. OnMessage and RemoveMsgHandler must cut the number the same way to find it.
  const std::uint16_t number = static_cast<std::uint16_t>(message);
  auto found = m_messages.Find(number);
  if (found == m_messages.end())
    found = m_messages.Insert(number, std::make_unique<MsgRegistry>()).first;
  return Register(*found->second, handler);
}

void CKyUIController::RemoveMsgHandler(UINT message, int id)
{
  auto found = m_messages.Find(static_cast<std::uint16_t>(message));
  if (found != m_messages.end())
    found->second->Remove(id);
}

int CKyUIController::AddTimerHandler(int timerId, CTimerHandler* handler)
{
  // The id comes from the caller and m_nextId stays untouched, so unlike the other kinds a
  // duplicate is possible here and Add can refuse it.
  if (!handler || !m_timers.Add(timerId, handler))
    return 0;
  return timerId;
}

void CKyUIController::RemoveTimerHandler(int timerId)
{
  m_timers.Remove(timerId);
}

bool CKyUIController::OnIdle()
{
  bool busy = false;
  m_idle.Walk(
      [&busy](CIdleHandler* handler)
      {
        // The call stands on the left of || so that each handler gets its idle step; with busy
        // first, the handlers after a busy one would be skipped.
        busy = handler->OnIdle() || busy;
        return true;
      });
  return busy;
}

void CKyUIController::OnTimer(int timerId)
{
  // A timer id without a handler is ignored.
  if (CTimerHandler* handler = m_timers.Find(timerId))
    handler->OnTimer();
}

bool CKyUIController::OnPaint(HDC dc)
{
  return m_paint.Walk(
             [dc](CPaintHandler* handler)
             {
               handler->OnPaint(dc);
               return true;
             }) > 0;
}

bool CKyUIController::OnQuit()
{
  bool allowed = true;
  // The value of the assignment is also what the walk gets back, and false ends it. With answers
  // true, false, true the third handler is not asked and the quit is refused; with no handlers at
  // all the quit is allowed.
  m_quit.Walk([&allowed](CQuitHandler* handler) { return allowed = handler->OnQuit(); });
  return allowed;
}

bool CKyUIController::OnActivate(bool active)
{
  return m_activate.Walk(
             [active](CAppActHandler* handler)
             {
               handler->OnActivate(active);
               return true;
             }) > 0;
}

bool CKyUIController::OnKey(std::uint16_t message, std::uint16_t virtualKey, std::uint16_t data1,
                            std::uint16_t data2)
{
  return m_key.Walk(
             [&](CKeyHandler* handler)
             {
               handler->OnKey(message, virtualKey, data1, data2);
               return true;
             }) > 0;
}

bool CKyUIController::OnButton(std::uint16_t message, std::uint16_t keyState, const POINT& point)
{
  return m_button.Walk(
             [&](CButtonHandler* handler)
             {
               handler->OnButton(message, keyState, point);
               return true;
             }) > 0;
}

bool CKyUIController::OnMouse(std::uint16_t keyState, const POINT& point)
{
  return m_mouse.Walk(
             [&](CMouseHandler* handler)
             {
               handler->OnMouse(keyState, point);
               return true;
             }) > 0;
}

bool CKyUIController::OnMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam)
{
  result = 0;
  auto found = m_messages.Find(static_cast<std::uint16_t>(message));
  if (found == m_messages.end())
    return true;
  // The registry of a number stays once made, so holding it across the walk
  // is safe even when handlers come and go.
  MsgRegistry& registry = *found->second;
  registry.Walk(
      [&](CMsgHandler* handler)
      {
        handler->OnMessage(wParam, lParam);
        return true;
      });
  // Handlers return nothing, so result is still the 0 set above and becomes the answer to the
  // message.
  return false;
}

UINT RegisterNamedMessage(const char* name)
{
  return RegisterWindowMessage(name);
}
