#pragma once

#include "Platform/Os/CEvent.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// A thread running one function. The owner may ask whether it has ended
// (without waiting) and wait for its end; a thread that has been joined may be
// started again.
class COsThread
{
public:
  COsThread() = default;
  ~COsThread();
  COsThread(const COsThread&) = delete;
  COsThread& operator=(const COsThread&) = delete;

  // False when a thread is still held (running or not yet joined).
  bool Start(std::function<int()> body);
  bool IsStarted() const { return m_thread.joinable(); }
  bool HasEnded();
  // Waits for the end (INFINITE: without limit) and releases the thread;
  // false when it has not ended in time.
  bool Join(std::uint32_t milliseconds);
  int ExitCode() const { return m_exitCode; }
  std::uint64_t Id() const { return m_id; }

  // A small number for the calling thread, unique in the process.
  static std::uint64_t CurrentId();

private:
  std::thread m_thread;
  std::shared_ptr<CEvent> m_ended;
  int m_exitCode = 0;
  std::uint64_t m_id = 0;
};
