/*
 * Keeps one thread's posted messages, quit flag, paint requests and timers under one mutex, and
 * puts the owner to sleep while there are none to take. Peek and Get run the pump first, then let
 * TakeLocked choose by priority; Wait only checks that something is there. A change that can give
 * the owner work is made under the lock, where SourceWakeLocked also decides whether the event
 * source must be woken; WakeOwner then acts after the lock is released. SleepLocked relies on this
 * order: it sets its flag or reads the wake word before letting the lock go, so no wake is lost.
 */
#include "Platform/Os/CThreadQueue.h"

#include "Platform/Os/Clock.h"

#include <algorithm>

namespace
{
// The shortest period a timer runs with; a period of 0 asks for this.
constexpr std::uint32_t kMinTimerPeriod = 10;
// How long a thread with a pump sleeps at most before it polls again.
constexpr std::uint32_t kPumpSlice = 5;

bool IsDue(std::uint32_t due, std::uint32_t now)
{
  // The signed difference stays right when the clock wraps: due 0xFFFFFFF0 and now 0x10 give 32,
  // so the timer is due. It holds for distances below 2^31 ms, about 24 days.
  return static_cast<std::int32_t>(now - due) >= 0;
}
}

std::shared_ptr<CThreadQueue> CThreadQueue::ForCurrentThread()
{
  // The constructor records the calling thread as the owner, so the queue has to be made on the
  // thread that will read it. A shared pointer held elsewhere keeps it alive after that thread
  // ends.
  thread_local std::shared_ptr<CThreadQueue> queue = std::make_shared<CThreadQueue>();
  return queue;
}

void CThreadQueue::Post(const MSG& msg)
{
  SourceWake sourceWake = nullptr;
  {
    std::lock_guard lock(m_mutex);
    if (msg.message == WM_MOUSEMOVE)
      std::erase_if(m_posted, [](const MSG& pending) { return pending.message == WM_MOUSEMOVE; });
    // A merged mouse move takes its place at the back, behind messages posted after the move it
    // replaces.
    m_posted.push_back(msg);
    sourceWake = SourceWakeLocked();
  }
  WakeOwner(sourceWake);
}

void CThreadQueue::PostQuit(int exitCode)
{
  SourceWake sourceWake = nullptr;
  {
    std::lock_guard lock(m_mutex);
    // Quit is a flag, not a queue entry, so a second call before it is taken just replaces the
    // code.
    m_quit = true;
    m_quitCode = exitCode;
    sourceWake = SourceWakeLocked();
  }
  WakeOwner(sourceWake);
}

CThreadQueue::SourceWake CThreadQueue::SourceWakeLocked() const
{
  return m_sleepingInSource && std::this_thread::get_id() != m_owner ? m_sourceWake : nullptr;
}

void CThreadQueue::WakeOwner(SourceWake sourceWake)
{
  m_wake.Bump();
  if (sourceWake != nullptr)
    sourceWake();
}

void CThreadQueue::RunPump()
{
  if (!m_hasPump.load(std::memory_order_acquire))
    return;
  Pump pump;
  {
    std::lock_guard lock(m_mutex);
    // The pump is copied and called without the lock because it may post into this same queue, and
    // the mutex is not recursive.
    pump = m_pump;
  }
  if (pump)
    pump();
}

bool CThreadQueue::Peek(MSG& out, bool remove)
{
  RunPump();
  const std::uint32_t now = timeGetTime();
  std::lock_guard lock(m_mutex);
  return TakeLocked(out, remove, now);
}

void CThreadQueue::Wait(std::uint32_t maxMilliseconds)
{
  const std::uint32_t start = timeGetTime();
  for (;;)
  {
    RunPump();
    const std::uint32_t now = timeGetTime();
    std::unique_lock lock(m_mutex);
    if (HasWorkLocked(now))
      return;
    std::uint32_t left = INFINITE;
    if (maxMilliseconds != INFINITE)
    {
      // Unsigned subtraction gives the true time waited even across a clock wrap. The rest is
      // worked out anew on each turn, since a sleep may end early without work.
      const std::uint32_t waited = now - start;
      if (waited >= maxMilliseconds)
        return;
      left = maxMilliseconds - waited;
    }
    SleepLocked(lock, now, left);
  }
}

void CThreadQueue::Get(MSG& out)
{
  // Looking and going to sleep under one hold of the lock: a message
  // posted meanwhile finds the lock free more often.
  for (;;)
  {
    RunPump();
    const std::uint32_t now = timeGetTime();
    std::unique_lock lock(m_mutex);
    if (TakeLocked(out, true, now))
      return;
    SleepLocked(lock, now);
  }
}

void CThreadQueue::SleepLocked(std::unique_lock<std::mutex>& lock, std::uint32_t now, std::uint32_t most)
{
  // INFINITE is the largest value, so it drops out of the minimum as soon as a timer or a limit
  // gives a bound.
  std::uint32_t wait = std::min(MsUntilNextTimerLocked(now), most);
  if (m_pump && m_sourceSleep && m_sourceWake)
  {
    // Work given meanwhile by another thread sees the flag and wakes the
    // source; its wake, sent before the source sleeps, ends that sleep at
    // once.
    SourceSleep sleep = m_sourceSleep;
    // Set under the same hold of the lock as the caller's look for work; set after the unlock, a
    // post in between would not wake the source.
    m_sleepingInSource = true;
    lock.unlock();
    sleep(wait);
    lock.lock();
    m_sleepingInSource = false;
    return;
  }
  // The source cannot end this sleep, so it is cut short: with a timer 12 ms away the thread
  // sleeps 5 ms, then the caller's loop runs the pump again.
  if (m_pump)
    wait = std::min(wait, kPumpSlice);
  // Read with the lock held: whatever is given after the look above moves
  // the word on.
  const std::uint32_t seen = m_wake.Read();
  lock.unlock();
  m_wake.Wait(seen, wait);
  lock.lock();
}

bool CThreadQueue::HasWorkLocked(std::uint32_t now) const
{
  // Must name the same kinds of work as TakeLocked; otherwise Wait would return with nothing to
  // take, or sleep on with something pending.
  if (!m_posted.empty() || m_quit || !m_invalid.empty())
    return true;
  return std::any_of(m_timers.begin(), m_timers.end(), [now](const Timer& t) { return IsDue(t.due, now); });
}

std::vector<CThreadQueue::Timer>::iterator CThreadQueue::DueTimerLocked(std::uint32_t now)
{
  auto best = m_timers.end();
  for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
  {
    if (!IsDue(it->due, now))
      continue;
    // The timer overdue the longest wins, so a short period cannot keep out the others; on a tie
    // the earlier entry stays.
    if (best == m_timers.end() || static_cast<std::int32_t>(it->due - best->due) < 0)
      best = it;
  }
  return best;
}

std::vector<CThreadQueue::Timer>::iterator CThreadQueue::FindTimerLocked(HWND hwnd, UINT_PTR id)
{
  return std::find_if(m_timers.begin(), m_timers.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

std::uint32_t CThreadQueue::MsUntilNextTimerLocked(std::uint32_t now) const
{
  std::uint32_t wait = INFINITE;
  for (const Timer& t : m_timers)
    wait = std::min(wait, IsDue(t.due, now) ? 0u : t.due - now);
  return wait;
}

bool CThreadQueue::PostedFirstLocked(std::uint32_t now)
{
  if (m_posted.empty())
    return false;
  // With other messages behind it, a leading mouse move is taken in its turn, which keeps the
  // posted order.
  if (m_posted.size() > 1 || m_posted.front().message != WM_MOUSEMOVE)
    return true;
  return m_invalid.empty() && DueTimerLocked(now) == m_timers.end();
}

bool CThreadQueue::TakeLocked(MSG& out, bool remove, std::uint32_t now)
{
  if (PostedFirstLocked(now))
  {
    out = m_posted.front();
    if (remove)
      m_posted.pop_front();
    return true;
  }
  if (m_quit)
  {
    out = MSG{};
    out.message = WM_QUIT;
    out.wParam = static_cast<WPARAM>(m_quitCode);
    out.time = now;
    if (remove)
      m_quit = false;
    return true;
  }
  if (!m_invalid.empty())
  {
    out = MSG{};
    out.hwnd = m_invalid.front();
    out.message = WM_PAINT;
    out.time = now;
    return true; // stays until the window is validated
  }
  auto timer = DueTimerLocked(now);
  if (timer == m_timers.end())
    return false;
  out = MSG{};
  out.hwnd = timer->hwnd;
  out.message = WM_TIMER;
  out.wParam = timer->id;
  out.lParam = reinterpret_cast<LPARAM>(timer->proc);
  out.time = now;
  // Counted from now, not from the old due time, which drops missed periods: interval 100, due
  // 1000, taken at 1350 gives 1450. A Peek that does not remove leaves the timer due.
  if (remove)
    timer->due = now + timer->interval;
  return true;
}

bool CThreadQueue::SetTimer(HWND hwnd, UINT_PTR id, std::uint32_t interval, TIMERPROC proc)
{
  interval = std::max(interval, kMinTimerPeriod);
  const std::uint32_t due = timeGetTime() + interval;
  SourceWake sourceWake = nullptr;
  {
    std::lock_guard lock(m_mutex);
    auto it = FindTimerLocked(hwnd, id);
    // The window and id together name a timer; setting it again replaces its procedure and
    // interval and starts the period afresh.
    if (it != m_timers.end())
      *it = Timer{hwnd, id, interval, proc, due};
    else
      m_timers.push_back(Timer{hwnd, id, interval, proc, due});
    sourceWake = SourceWakeLocked();
  }
  WakeOwner(sourceWake);
  return true;
}

bool CThreadQueue::KillTimer(HWND hwnd, UINT_PTR id)
{
  std::lock_guard lock(m_mutex);
  auto it = FindTimerLocked(hwnd, id);
  if (it == m_timers.end())
    return false;
  // No wake is needed: an owner sleeping towards this timer at worst wakes, finds nothing due and
  // sleeps again.
  m_timers.erase(it);
  return true;
}

void CThreadQueue::KillTimers(HWND hwnd)
{
  std::lock_guard lock(m_mutex);
  KillTimersLocked(hwnd);
}

void CThreadQueue::KillTimersLocked(HWND hwnd)
{
  std::erase_if(m_timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

void CThreadQueue::SetInvalid(HWND hwnd, bool invalid)
{
  SourceWake sourceWake = nullptr;
  {
    std::lock_guard lock(m_mutex);
    auto it = std::find(m_invalid.begin(), m_invalid.end(), hwnd);
    if (invalid && it == m_invalid.end())
      m_invalid.push_back(hwnd);
    else if (!invalid && it != m_invalid.end())
      m_invalid.erase(it);
    sourceWake = SourceWakeLocked();
  }
  WakeOwner(sourceWake);
}

bool CThreadQueue::IsInvalid(HWND hwnd)
{
  std::lock_guard lock(m_mutex);
  return std::find(m_invalid.begin(), m_invalid.end(), hwnd) != m_invalid.end();
}

void CThreadQueue::DiscardWindow(HWND hwnd)
{
  std::lock_guard lock(m_mutex);
  KillTimersLocked(hwnd);
  std::erase(m_invalid, hwnd);
}

void CThreadQueue::SetPump(Pump pump, SourceSleep sleep, SourceWake wake)
{
  std::lock_guard lock(m_mutex);
  m_hasPump.store(static_cast<bool>(pump), std::memory_order_release);
  m_pump = std::move(pump);
  m_sourceSleep = std::move(sleep);
  m_sourceWake = wake;
}
