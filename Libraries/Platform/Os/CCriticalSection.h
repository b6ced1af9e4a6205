#pragma once

#include <mutex>

// A re-entrant lock: the thread that holds it may enter it again, and must
// leave it as often as it entered.
class CCriticalSection
{
public:
  CCriticalSection() = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  void Enter() { m_mutex.lock(); }
  bool TryEnter() { return m_mutex.try_lock(); }
  void Leave() { m_mutex.unlock(); }

private:
  std::recursive_mutex m_mutex;
};
