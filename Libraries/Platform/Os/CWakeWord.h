#pragma once

#include "Platform/Os/WinTypes.h"

#include <atomic>
#include <cstdint>

// A word one thread sleeps on until another changes it: the sleep of a
// message queue's owner. The waiter reads the word, looks for work, and
// waits for the word to move on from what it read; every change another
// thread makes bumps the word first. A bump wakes the waiter with a system
// call only while the waiter sleeps in the kernel: a bump that comes while
// it is looking or spinning costs no call on either side.
class CWakeWord
{
public:
  CWakeWord() = default;
  CWakeWord(const CWakeWord&) = delete;
  CWakeWord& operator=(const CWakeWord&) = delete;

  // What a later Wait compares against.
  std::uint32_t Read() const noexcept { return m_word.load(std::memory_order_acquire); }
  // Moves the word on and wakes the waiter if it sleeps.
  void Bump() noexcept;
  // Returns once the word differs from seen, after at most the milliseconds
  // given (INFINITE: no bound), or spuriously. It first watches the word
  // for up to 20 microseconds, where an answer from a thread running on
  // another core usually comes, then sleeps in the kernel. Watching stops
  // after a few waits in a row that it did not shorten (an idle thread, or
  // a peer that shares the core and cannot answer while we watch), but for
  // one wait in kProbeEvery that tries again. Only the waiting thread calls.
  void Wait(std::uint32_t seen, std::uint32_t maxMilliseconds = INFINITE) noexcept;

private:
  bool ShouldSpin() noexcept;
  bool Spin(std::uint32_t seen) noexcept;
  void Sleep(std::uint32_t seen, std::uint32_t maxMilliseconds) noexcept;

  std::atomic<std::uint32_t> m_word{0};
  // The waiter is in, or about to enter, the kernel's sleep.
  std::atomic<bool> m_sleeping{false};
  // The waiter's own: watches in a row that ended in a sleep, and waits
  // since watching stopped.
  std::uint32_t m_misses = 0;
  std::uint32_t m_unwatched = 0;
};
