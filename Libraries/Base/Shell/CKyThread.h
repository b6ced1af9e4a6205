#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CTimerHandler.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

struct CKyThreadState;

// A thread that runs its own message loop around a hidden window, with a
// periodic timer and handlers for window messages, so that other threads
// talk to it only by posting. Handlers are added and removed on the thread
// itself or before Start. A subclass stops the thread in its own destructor:
// the base destructor stops it too, but by then the subclass's part is gone.
class CKyThread
{
public:
  explicit CKyThread(std::uint32_t timerPeriod);
  virtual ~CKyThread();
  CKyThread(const CKyThread&) = delete;
  CKyThread& operator=(const CKyThread&) = delete;

  // Called on the thread once its window and timer exist; false ends it.
  virtual bool OnInit();
  // Called on the thread after its loop ends, only when OnInit succeeded.
  virtual void OnExit();
  // The thread body; a subclass may wrap the base body in a frame of its own.
  virtual void Run();
  // Every tick of the periodic timer.
  virtual void OnTimer() = 0;

  // Starts the thread and waits until it has set itself up. False when it is
  // running already, or when its window or OnInit failed (the thread has
  // then ended).
  bool Start();
  bool IsRunning();
  // Closes the window of a running thread and waits for its end.
  void Stop();
  HWND GetWindow() const;
  // Any thread may post.
  bool PostMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // A timer of the thread's window with the next timer id; 0 for a null
  // handler, a period above 60000 ms or while there is no window.
  int AddTimer(SmartPtr<CTimerHandler> handler, std::uint32_t period);
  // The registration id (from 1) of a handler for the message.
  int AddMsgHandler(SmartPtr<CMsgHandler> handler, UINT message);
  bool RemoveMsgHandler(int id);

private:
  static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  int Entry();

  std::unique_ptr<CKyThreadState> m_state;
};
