#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Shell/CKyUIController.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>
#include <optional>

struct CUIManagerState;

// The application shell: the one full-screen window, the main thread's
// message loop, the 55 ms tick that drives the timer handlers, and the
// routing of window messages to the controller's registries. Main thread
// only; other threads reach it through PostMessage.
class CUIManager
{
public:
  virtual ~CUIManager();
  CUIManager(const CUIManager&) = delete;
  CUIManager& operator=(const CUIManager&) = delete;

  // Creates the window, the controller and the shell once per process; false
  // when the shell exists already or the window cannot be made. Answers
  // whether the 55 ms tick started (the shell then stays even when not).
  // Instance, icon and cursor are kept for the callers' sake only.
  static bool Create(const char* title, void* instance = nullptr, void* icon = nullptr,
                     void* cursor = nullptr);
  static SmartPtr<CUIManager> Get();
  // Resets the process's shell pointer (program exit); the shell goes when
  // the last copy does.
  static void Destroy();

  // The message loop; returns the code of the quit message.
  int Run();

  HWND GetWindow() const;
  bool IsActive() const;
  std::uint32_t GetTime() const;
  POINT GetCursorPos() const;
  // Records the time and cursor position of a loop pass, which GetTime and
  // GetCursorPos answer until the next pass (the loop records every pass;
  // tests drive a fake clock through it); the pass starts with no idle due
  // time named.
  void RecordPass(std::uint32_t time, const POINT& cursor);
  bool IsMouseButtonDown(unsigned virtualKey) const;
  bool PostMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Redraw();
  int MessageBox(const char* text, UINT type);
  int MessageBoxRes(unsigned resourceId, UINT type);

  int AddTimer(CTimerHandler* handler, std::uint32_t interval);
  void RemoveTimer(int timerId);

  int AddIdleHandler(CIdleHandler* handler);
  void RemoveIdleHandler(int id);
  // An idle step whose next work is not due yet names the time (this
  // shell's clock) at which it is: the loop sleeps until the earliest time
  // named in its pass, a message or a timer, and never longer. A step that
  // answers true instead is looked at again after a short frame period.
  void IdleDueAt(std::uint32_t time);
  // The earliest time named since the pass was recorded, if any.
  std::optional<std::uint32_t> GetIdleDue() const;
  int AddPaintHandler(CPaintHandler* handler);
  void RemovePaintHandler(int id);
  int AddAppActHandler(CAppActHandler* handler);
  void RemoveAppActHandler(int id);
  int AddKeyHandler(CKeyHandler* handler);
  void RemoveKeyHandler(int id);
  int AddButtonHandler(CButtonHandler* handler);
  void RemoveButtonHandler(int id);
  int AddMouseHandler(CMouseHandler* handler);
  void RemoveMouseHandler(int id);
  int AddQuitHandler(CQuitHandler* handler);
  void RemoveQuitHandler(int id);
  int AddMsgHandler(UINT message, CMsgHandler* handler);
  void RemoveMsgHandler(UINT message, int id);

private:
  explicit CUIManager(std::unique_ptr<CUIManagerState> state);

  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static void TickProc(HWND hwnd, UINT message, UINT_PTR id, std::uint32_t time);
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaintMessage(HWND hwnd);
  void OnCloseMessage(HWND hwnd);
  void OnDestroyMessage();
  void OnActivateMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void OnCharacter(WPARAM codePoint);
  void OnTick();
  // Sleeps after a pass: until a message, a timer or the earliest time an
  // idle step named; at most a frame period while a step is moving.
  void WaitForNextPass(bool moving);

  std::unique_ptr<CUIManagerState> m_state;
};
