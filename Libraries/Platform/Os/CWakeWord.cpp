#include "Platform/Os/CWakeWord.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// How long a waiter watches the word before it sleeps: longer than a
// sleeping peer takes to wake and answer, so that once one side watches,
// the other is found awake after its answer and both stay out of the
// kernel (4 us were too short for that and only cost).
constexpr std::chrono::nanoseconds kSpinLimit{20000};
// Watches that ended in a sleep before watching stops.
constexpr std::uint32_t kMissesToStop = 4;
// While stopped, one wait in this many watches again.
constexpr std::uint32_t kProbeEvery = 64;

void Pause() noexcept
{
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

std::uint32_t* Address(std::atomic<std::uint32_t>& word)
{
  static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
  return reinterpret_cast<std::uint32_t*>(&word);
}
}

void CWakeWord::Bump() noexcept
{
  m_word.fetch_add(1, std::memory_order_seq_cst);
  if (m_sleeping.load(std::memory_order_seq_cst))
    syscall(SYS_futex, Address(m_word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

bool CWakeWord::ShouldSpin() noexcept
{
  if (m_misses < kMissesToStop)
    return true;
  return ++m_unwatched % kProbeEvery == 0;
}

bool CWakeWord::Spin(std::uint32_t seen) noexcept
{
  const auto end = std::chrono::steady_clock::now() + kSpinLimit;
  for (;;)
  {
    for (int i = 0; i < 16; ++i)
    {
      if (m_word.load(std::memory_order_acquire) != seen)
      {
        m_misses = 0;
        return true;
      }
      Pause();
    }
    if (std::chrono::steady_clock::now() >= end)
    {
      ++m_misses;
      return false;
    }
  }
}

void CWakeWord::Sleep(std::uint32_t seen, std::uint32_t maxMilliseconds) noexcept
{
  timespec timeout{};
  timespec* bound = nullptr;
  if (maxMilliseconds != INFINITE)
  {
    timeout.tv_sec = static_cast<time_t>(maxMilliseconds / 1000);
    timeout.tv_nsec = static_cast<long>(maxMilliseconds % 1000) * 1000000L;
    bound = &timeout;
  }
  // Announced before the last look: a bump after that look sees the flag.
  m_sleeping.store(true, std::memory_order_seq_cst);
  if (m_word.load(std::memory_order_seq_cst) == seen)
    syscall(SYS_futex, Address(m_word), FUTEX_WAIT_PRIVATE, seen, bound, nullptr, 0);
  m_sleeping.store(false, std::memory_order_relaxed);
}

void CWakeWord::Wait(std::uint32_t seen, std::uint32_t maxMilliseconds) noexcept
{
  if (maxMilliseconds == 0 || (ShouldSpin() && Spin(seen)))
    return;
  Sleep(seen, maxMilliseconds);
}
