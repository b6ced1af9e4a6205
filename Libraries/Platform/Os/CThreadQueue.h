#pragma once

#include "Platform/Os/CWakeWord.h"
#include "Platform/Os/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The message queue of one thread. Any thread may post into it; only its own
// thread takes messages out. Posted messages come out in the order they went
// in; then a pending quit; then paint requests; then due timers. A timer
// message is made only while nothing else waits, and a timer that missed
// several periods fires once: timers never pile up. Mouse moves are merged:
// a newer one replaces the one still pending, so the queue holds at most
// one; and while it is the only posted message, paint and due timers go
// before it, so that a stream of moves starves neither.
class CThreadQueue
{
public:
  using Pump = std::function<void()>;

  // The calling thread's queue, made on first use.
  static std::shared_ptr<CThreadQueue> ForCurrentThread();

  void Post(const MSG& msg);
  void PostQuit(int exitCode);

  // Owner thread only.
  bool Peek(MSG& out, bool remove);
  // Sleeps until there is work, or at most the milliseconds given (INFINITE:
  // as long as it takes).
  void Wait(std::uint32_t maxMilliseconds = INFINITE);
  // Takes the next message, waiting for it as long as it takes.
  void Get(MSG& out);
  bool SetTimer(HWND hwnd, UINT_PTR id, std::uint32_t interval, TIMERPROC proc);
  bool KillTimer(HWND hwnd, UINT_PTR id);
  void KillTimers(HWND hwnd);
  void SetInvalid(HWND hwnd, bool invalid);
  bool IsInvalid(HWND hwnd);
  void DiscardWindow(HWND hwnd);
  // Sleeps in the event source until it has an event or the milliseconds
  // pass (INFINITE: no bound); called without the queue's lock.
  using SourceSleep = std::function<void(std::uint32_t)>;
  // Ends a sleep of the source from any thread.
  using SourceWake = void (*)();

  // A function the queue calls before it looks for messages and while it
  // waits, so that an event source of this thread (the display) can post.
  // Without a sleep the waiting thread looks at the source every few
  // milliseconds; with a sleep and a wake it sleeps in the source itself,
  // and whatever another thread gives the queue (a post, a quit, a paint
  // request, a timer) wakes it there.
  void SetPump(Pump pump, SourceSleep sleep = nullptr, SourceWake wake = nullptr);

private:
  struct Timer
  {
    HWND hwnd;
    UINT_PTR id;
    std::uint32_t interval;
    TIMERPROC proc;
    std::uint32_t due;
  };

  bool HasWorkLocked(std::uint32_t now) const;
  // The first posted message is to be taken now: it is not a lone mouse
  // move that a paint or a due timer goes before.
  bool PostedFirstLocked(std::uint32_t now);
  bool TakeLocked(MSG& out, bool remove, std::uint32_t now);
  std::vector<Timer>::iterator DueTimerLocked(std::uint32_t now);
  std::vector<Timer>::iterator FindTimerLocked(HWND hwnd, UINT_PTR id);
  void KillTimersLocked(HWND hwnd);
  std::uint32_t MsUntilNextTimerLocked(std::uint32_t now) const;
  void RunPump();
  // With the lock held: sleeps until a post, the next timer or the pump's
  // next turn.
  void SleepLocked(std::unique_lock<std::mutex>& lock, std::uint32_t now, std::uint32_t most = INFINITE);
  // The wake to call after new work went in (with the lock held), when the
  // owner sleeps in the source and the caller is another thread; else null.
  SourceWake SourceWakeLocked() const;
  // Wakes the owner after new work went in, the lock released.
  void WakeOwner(SourceWake sourceWake);

  std::mutex m_mutex;
  // Bumped after each change another thread makes; the owner sleeps on it.
  CWakeWord m_wake;
  std::deque<MSG> m_posted;
  bool m_quit = false;
  int m_quitCode = 0;
  std::vector<HWND> m_invalid;
  std::vector<Timer> m_timers;
  Pump m_pump;
  SourceSleep m_sourceSleep;
  SourceWake m_sourceWake = nullptr;
  // The owner sleeps in the source: another thread's work must wake it.
  bool m_sleepingInSource = false;
  std::thread::id m_owner = std::this_thread::get_id();
  // Whether m_pump is set, so that a thread without one never locks for it.
  std::atomic<bool> m_hasPump{false};
};
