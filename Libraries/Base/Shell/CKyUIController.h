#pragma once

#include "Base/Containers/ky_hash_map.h"
#include "Base/Shell/CAppActHandler.h"
#include "Base/Shell/CButtonHandler.h"
#include "Base/Shell/CHandlerRegistry.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CKeyHandler.h"
#include "Base/Shell/CMouseHandler.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CPaintHandler.h"
#include "Base/Shell/CQuitHandler.h"
#include "Base/Shell/CTimerHandler.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

// The event-handler registries of the main window, one per kind of event,
// and their dispatch. Registration ids count from 1 across all kinds but
// timers (whose ids come from the shell). Main thread only.
class CKyUIController
{
public:
  explicit CKyUIController(HWND window);
  virtual ~CKyUIController();
  CKyUIController(const CKyUIController&) = delete;
  CKyUIController& operator=(const CKyUIController&) = delete;

  virtual int AddIdleHandler(CIdleHandler* handler);
  virtual void RemoveIdleHandler(int id);
  virtual int AddPaintHandler(CPaintHandler* handler);
  virtual void RemovePaintHandler(int id);
  virtual int AddAppActHandler(CAppActHandler* handler);
  virtual void RemoveAppActHandler(int id);
  virtual int AddKeyHandler(CKeyHandler* handler);
  virtual void RemoveKeyHandler(int id);
  virtual int AddButtonHandler(CButtonHandler* handler);
  virtual void RemoveButtonHandler(int id);
  virtual int AddMouseHandler(CMouseHandler* handler);
  virtual void RemoveMouseHandler(int id);
  virtual int AddQuitHandler(CQuitHandler* handler);
  virtual void RemoveQuitHandler(int id);
  virtual int AddMsgHandler(UINT message, CMsgHandler* handler);
  virtual void RemoveMsgHandler(UINT message, int id);
  // The timer id, or 0 when a handler is registered under it already (the
  // caller then keeps the handler).
  virtual int AddTimerHandler(int timerId, CTimerHandler* handler);
  virtual void RemoveTimerHandler(int timerId);

  // True when at least one idle handler had work.
  virtual bool OnIdle();
  virtual void OnTimer(int timerId);
  // These answer whether any handler was called.
  virtual bool OnPaint(HDC dc);
  // False when a quit handler refuses; the handlers after it are not asked.
  virtual bool OnQuit();
  virtual bool OnActivate(bool active);
  virtual bool OnKey(std::uint16_t message, std::uint16_t virtualKey, std::uint16_t data1,
                     std::uint16_t data2);
  virtual bool OnButton(std::uint16_t message, std::uint16_t keyState, const POINT& point);
  virtual bool OnMouse(std::uint16_t keyState, const POINT& point);
  // Sets result to 0; true when no handler is registered for the message
  // (the window procedure passes it on), false when handlers took it.
  virtual bool OnMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam);

  HWND GetWindow() const { return m_window; }

private:
  template <class Handler> int Register(CHandlerRegistry<Handler>& registry, Handler* handler);

  using MsgRegistry = CHandlerRegistry<CMsgHandler>;

  HWND m_window;
  int m_nextId = 1;
  CHandlerRegistry<CTimerHandler> m_timers;
  CHandlerRegistry<CIdleHandler> m_idle;
  CHandlerRegistry<CPaintHandler> m_paint;
  CHandlerRegistry<CAppActHandler> m_activate;
  CHandlerRegistry<CKeyHandler> m_key;
  CHandlerRegistry<CButtonHandler> m_button;
  CHandlerRegistry<CMouseHandler> m_mouse;
  CHandlerRegistry<CQuitHandler> m_quit;
  ky_hash_map<std::uint16_t, std::unique_ptr<MsgRegistry>> m_messages{203, 0.75};
};

// The process-wide window-message number of a name (one per name, shared by
// all threads), 0 for an empty name.
UINT RegisterNamedMessage(const char* name);
