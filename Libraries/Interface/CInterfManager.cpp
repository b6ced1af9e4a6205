/*
 * Routes the shell's events to the top of a stack of full-screen interfaces and draws that stack
 * on the primary display. Get creates the manager and registers its handlers; from then on key,
 * button, mouse and activation events go to the front of m_stack, with the cursor and tooltip
 * served after it. A redraw goes straight to a given display, or through DrawOnScreen to the
 * primary one. If that is already drawing, a message is posted instead, and OnMessage does the
 * drawing later. The stack holds plain pointers, so an interface must outlive its time in it.
 */
#include "Interface/CInterfManager.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Interface/CInterface.h"
#include "Interface/Handlers/CPreKeyHandler.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CToolTip.h"
#include "Interface/ScreenDump.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WindowMessages.h"

#include <algorithm>

namespace
{
SmartPtr<CInterfManager> g_manager;

constexpr WPARAM kRedrawTop = 0;
constexpr WPARAM kRedrawAll = 1;
constexpr WPARAM kRedrawOne = 2;

// Whether the interface lies in the tree of the root.
bool IsInTree(CInterface* root, const CInterface* interface)
{
  // The wanted address is only compared and never followed, so it may belong to an interface that
  // no longer exists.
  if (root == interface)
    return true;
  for (std::int32_t i = 0; i < root->GetChildCount(); ++i)
    if (CInterface* child = root->GetChild(i); child && IsInTree(child, interface))
      return true;
  return false;
}
}

SmartPtr<CInterfManager> CInterfManager::Get()
{
  if (!g_manager)
  {
    g_manager.Reset(new CInterfManager());
    CGlobalServices::Started("CInterfManager", &CInterfManager::Release);
    // Handlers are registered only once g_manager is set, so that one calling Get reaches this
    // manager instead of making another.
    g_manager->Register();
  }
  return g_manager;
}

CInterfManager* CInterfManager::Find()
{
  return g_manager.Get();
}

void CInterfManager::Release()
{
  g_manager.Reset();
}

CInterfManager::CInterfManager() : m_shell(CUIManager::Get()), m_display(IPrimaryDisplay::Get())
{
  if (m_display)
  {
    const IDisplay::SSize* size = m_display->GetSize();
    m_screenRect = RECT{0, 0, size->width, size->height};
  }
  m_cursor = CCursor::Get();
  m_toolTip = CToolTip::Get();
}

void CInterfManager::Register()
{
  if (!m_shell)
    return;
  m_paintId =
      m_shell->AddPaintHandler(new CPaintHandlerTempl<CInterfManager>(this, &CInterfManager::OnPaint));
  m_activateId = m_shell->AddAppActHandler(
      new CAppActHandlerTempl<CInterfManager>(this, &CInterfManager::OnAppActivate));
  m_keyId = m_shell->AddKeyHandler(new CKeyHandlerTempl<CInterfManager>(this, &CInterfManager::OnKey));
  m_buttonId =
      m_shell->AddButtonHandler(new CButtonHandlerTempl<CInterfManager>(this, &CInterfManager::OnButton));
  m_mouseId =
      m_shell->AddMouseHandler(new CMouseHandlerTempl<CInterfManager>(this, &CInterfManager::OnMouseMove));
  m_message = RegisterNamedMessage("INTERFMANAGER");
  m_messageHandlerId = m_shell->AddMsgHandler(
      m_message, new CMsgHandlerTempl<CInterfManager>(this, &CInterfManager::OnMessage));
}

CInterfManager::~CInterfManager()
{
  // The handlers point back to this object, so each must leave the shell before the manager is
  // gone. The ids are those that the Add calls returned.
  if (m_shell)
  {
    m_shell->RemovePaintHandler(m_paintId);
    m_shell->RemoveAppActHandler(m_activateId);
    m_shell->RemoveKeyHandler(m_keyId);
    m_shell->RemoveButtonHandler(m_buttonId);
    m_shell->RemoveMouseHandler(m_mouseId);
    m_shell->RemoveMsgHandler(m_message, m_messageHandlerId);
  }
}

bool CInterfManager::ShowInterface(CInterface* interface)
{
  if (!interface || interface->GetParent() || !(interface->GetRect() == m_screenRect))
    return false;
  // The old top is deactivated before the new one is pushed and activated, so two interfaces are
  // not active at once. The second argument is false for changes of the stack and true when the
  // whole application is switched.
  if (CInterface* top = GetTopInterface())
    top->OnActivate(false, false);
  m_stack.push_front(interface);
  interface->OnActivate(true, false);
  RedrawTop();
  return true;
}

CInterface* CInterfManager::HideTopInterface()
{
  if (m_stack.empty())
    return nullptr;
  CInterface* removed = m_stack.front();
  removed->OnActivate(false, false);
  m_stack.pop_front();
  // With B shown over A, hiding B deactivates B, pops it, activates A and redraws A. When the
  // stack becomes empty, the redraw leaves a cleared screen.
  if (CInterface* top = GetTopInterface())
    top->OnActivate(true, false);
  RedrawTop();
  return removed;
}

bool CInterfManager::HideInterface(CInterface* interface)
{
  if (!interface)
    return false;
  if (interface == GetTopInterface())
  {
    HideTopInterface();
    return true;
  }
  auto found = std::find(m_stack.begin(), m_stack.end(), interface);
  if (found == m_stack.end())
    return false;
  // A covered interface was deactivated when another was pushed over it, and the normal redraw
  // does not show it, so its removal needs neither a notice nor a redraw.
  m_stack.erase(found);
  return true;
}

CInterface* CInterfManager::GetTopInterface() const
{
  return m_stack.empty() ? nullptr : m_stack.front();
}

template <class Step> bool CInterfManager::DrawOnScreen(Step step)
{
  CPrimaryDisplayLock lock;
  // The step runs only between a successful Begin and End, so it can rely on having the display to
  // draw on.
  if (!lock.Begin())
    return false;
  step(lock.GetDisplay());
  lock.End(nullptr);
  return true;
}

void CInterfManager::RedrawTop(IDisplay* display)
{
  if (display)
  {
    DrawTop(display);
    return;
  }
  // Drawing cannot be nested, so the request is put off to a posted message. Without a shell to
  // post it to, the redraw is dropped.
  if (m_display && m_display->IsDrawing(nullptr))
  {
    if (m_shell)
      m_shell->PostMessage(m_message, kRedrawTop, 0);
    return;
  }
  DrawOnScreen([this](IDisplay* screen) { DrawTop(screen); });
}

void CInterfManager::RedrawAll(IDisplay* display)
{
  if (display)
  {
    DrawAll(display);
    return;
  }
  if (m_display && m_display->IsDrawing(nullptr))
  {
    if (m_shell)
      m_shell->PostMessage(m_message, kRedrawAll, 0);
    return;
  }
  DrawOnScreen([this](IDisplay* screen) { DrawAll(screen); });
}

void CInterfManager::RedrawInterface(CInterface* interface, IDisplay* display)
{
  if (display)
  {
    DrawInterface(interface, display);
    return;
  }
  if (m_display && m_display->IsDrawing(nullptr))
  {
    // The request turns into a redraw of the top interface, which posts its own message while the
    // display is busy. No interface pointer therefore has to stay valid until that message
    // arrives.
    RedrawTop();
    return;
  }
  DrawOnScreen([this, interface](IDisplay* screen) { DrawInterface(interface, screen); });
}

void CInterfManager::RequestPresent()
{
  if (m_display)
    m_display->Invalidate(nullptr);
}

IDisplay* CInterfManager::CreateScreenSnapshot()
{
  return m_display ? m_display->CreateSnapshot() : nullptr;
}

void CInterfManager::SetPreKeyHandler(CPreKeyHandler* handler)
{
  // The unique_ptr takes ownership, so the handler must come from new and must not be deleted by
  // the caller.
  m_preKey.reset(handler);
}

void CInterfManager::ClearDisplay(IDisplay* display)
{
  uint8_t* pixels = nullptr;
  // The lock is held for the fill alone and given back before the interfaces draw. If it fails,
  // the old contents stay and drawing goes on over them.
  if (display->Lock(&pixels) != 0)
    return;
  const IDisplay::SSize* size = display->GetSize();
  FillSurfaceRect(pixels, display->GetPitch(), 0, 0, size->width, size->height, 0);
  display->Unlock();
}

void CInterfManager::DrawTop(IDisplay* display)
{
  ClearDisplay(display);
  if (CInterface* top = GetTopInterface())
    top->Draw(display);
}

void CInterfManager::DrawAll(IDisplay* display)
{
  ClearDisplay(display);
  // Runs from the bottom of the stack to the top, so later ones cover earlier ones: after showing
  // A and then B the list is B, A, and A is drawn first.
  for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
    (*it)->Draw(display);
}

void CInterfManager::DrawInterface(CInterface* interface, IDisplay* display)
{
  if (interface && display)
    interface->Draw(display);
}

void CInterfManager::OnMessage(WPARAM wParam, LPARAM lParam)
{
  // The message carries only a request, so the drawing uses the stack as it is on arrival, not as
  // it was when the message was posted.
  DrawOnScreen(
      [this, wParam, lParam](IDisplay* screen)
      {
        switch (wParam)
        {
        case kRedrawTop:
          DrawTop(screen);
          break;
        case kRedrawAll:
          DrawAll(screen);
          break;
        case kRedrawOne:
          // The address is drawn only when it is one of the shown interfaces.
          for (CInterface* shown : m_stack)
          {
            if (IsInTree(shown, reinterpret_cast<const CInterface*>(lParam)))
            {
              DrawInterface(reinterpret_cast<CInterface*>(lParam), screen);
              // Leaves the loop over the stack, so the interface is drawn once.
              break;
            }
          }
          break;
        default:
          break;
        }
      });
}

void CInterfManager::OnPaint(HDC)
{
  // Paint events that arrive while the application is inactive are ignored.
  if (m_shell && m_shell->IsActive())
    RedrawTop();
}

void CInterfManager::OnAppActivate(bool active)
{
  if (CInterface* top = GetTopInterface())
    top->OnActivate(active, true);
}

void CInterfManager::OnKey(std::uint16_t, std::uint16_t key, std::uint16_t keyData, std::uint16_t)
{
  // The high bit of GetAsyncKeyState tells that Alt is down at this moment. The screen dump comes
  // first, so neither the pre-key handler nor the interface sees this key.
  if (key == VK_F10 && (GetAsyncKeyState(VK_MENU) & 0x8000) != 0)
  {
    SaveScreenDump(m_display.Get());
    return;
  }
  // A true result means that the handler has consumed the key, and the top interface does not get
  // it.
  if (m_preKey && m_preKey->OnPreKey(key, keyData))
    return;
  if (CInterface* top = GetTopInterface())
    top->OnKey(key, keyData);
}

void CInterfManager::OnButton(std::uint16_t message, std::uint16_t, const POINT& point)
{
  // The interface acts first, so the cursor and tooltip follow any change that it makes. Both get
  // the click even when the stack is empty.
  if (CInterface* top = GetTopInterface())
    top->OnMouseButton(message, point);
  if (m_cursor)
    m_cursor->OnMouseButton(point);
  if (m_toolTip)
    m_toolTip->OnMouseButton(point);
}

void CInterfManager::OnMouseMove(std::uint16_t, const POINT& point)
{
  // Repeated events at one position are dropped. An interface shown under a resting mouse
  // therefore gets no move from here until the pointer changes place.
  if (point.x == m_lastMouse.x && point.y == m_lastMouse.y)
    return;
  if (CInterface* top = GetTopInterface())
    top->OnMouseMove(point);
  if (m_cursor)
    m_cursor->OnMouseMove(point);
  if (m_toolTip)
    m_toolTip->OnMouseMove(point);
  // Stored last, so during the calls above m_lastMouse still holds the previous position.
  m_lastMouse = point;
}
