#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A signal one thread gives and others wait for. A manual-reset event stays
// signalled until Reset; an auto-reset event lets one waiter through and
// clears itself.
class CEvent
{
public:
  explicit CEvent(bool manualReset, bool initiallySet = false);
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;

  void Set();
  void Reset();
  // Waits at most the given milliseconds (INFINITE: without limit); true when
  // the event was signalled.
  bool Wait(std::uint32_t milliseconds);

private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_manualReset;
  bool m_set;
};
