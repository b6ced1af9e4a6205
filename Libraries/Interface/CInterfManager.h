#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <list>
#include <memory>

class CCursor;
class CInterface;
class CPreKeyHandler;
class CToolTip;
class CUIManager;
class IDisplay;
class IPrimaryDisplay;

// The one way of the screens to the screen and the input: the stack of shown
// full-screen interfaces (only the top one gets input and the normal
// redraw), redraws on the primary display (deferred through the registered
// message "INTERFMANAGER" while the display is busy), the routing of the
// shell's key, mouse, paint and activation events, the cursor and tooltip
// add-ons, and the screen dump on Alt+F10. Main thread only.
class CInterfManager
{
public:
  // The manager, made on the first call from the shell and the primary
  // display that exist then.
  static SmartPtr<CInterfManager> Get();
  // Drops the process's reference, as at program exit; the manager goes
  // with the last interface that holds it.
  static void Release();
  // The manager when it exists; never makes one.
  static CInterfManager* Find();
  ~CInterfManager();
  CInterfManager(const CInterfManager&) = delete;
  CInterfManager& operator=(const CInterfManager&) = delete;

  // Pushes a parentless interface whose rectangle is the screen's.
  bool ShowInterface(CInterface* interface);
  // Pops the top interface; the caller keeps it.
  CInterface* HideTopInterface();
  // Removes an interface from anywhere in the stack.
  bool HideInterface(CInterface* interface);
  CInterface* GetTopInterface() const;
  bool IsEmpty() const { return m_stack.empty(); }

  // Without a display these draw on the primary display, or later when it
  // is drawing already.
  void RedrawTop(IDisplay* display = nullptr);
  void RedrawAll(IDisplay* display = nullptr);
  void RedrawInterface(CInterface* interface, IDisplay* display = nullptr);
  void RequestPresent();
  // A copy of the screen, owned by the caller; null on failure.
  IDisplay* CreateScreenSnapshot();
  // Takes the handler (null removes it); the previous one is deleted.
  void SetPreKeyHandler(CPreKeyHandler* handler);
  const RECT& GetScreenRect() const { return m_screenRect; }
  UINT GetMessageId() const { return m_message; }

  // The shell's events.
  void OnPaint(HDC dc);
  void OnAppActivate(bool active);
  void OnKey(std::uint16_t message, std::uint16_t key, std::uint16_t keyData, std::uint16_t keyData2);
  void OnButton(std::uint16_t message, std::uint16_t keyState, const POINT& point);
  void OnMouseMove(std::uint16_t keyState, const POINT& point);
  void OnMessage(WPARAM wParam, LPARAM lParam);

private:
  CInterfManager();
  void Register();
  void DrawTop(IDisplay* display);
  void DrawAll(IDisplay* display);
  void DrawInterface(CInterface* interface, IDisplay* display);
  void ClearDisplay(IDisplay* display);
  // Runs a drawing step on the primary display's surface; false when
  // drawing cannot begin.
  template <class Step> bool DrawOnScreen(Step step);

  SmartPtr<CUIManager> m_shell;
  SmartPtr<IPrimaryDisplay> m_display;
  SmartPtr<CCursor> m_cursor;
  SmartPtr<CToolTip> m_toolTip;
  std::list<CInterface*> m_stack; // the front is the top
  int m_paintId = 0;
  int m_activateId = 0;
  int m_keyId = 0;
  int m_buttonId = 0;
  int m_mouseId = 0;
  UINT m_message = 0;
  int m_messageHandlerId = 0;
  std::unique_ptr<CPreKeyHandler> m_preKey;
  RECT m_screenRect;
  POINT m_lastMouse{-1, -1};
};
