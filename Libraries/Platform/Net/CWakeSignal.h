#pragma once

// A descriptor that another thread makes readable to wake a thread waiting
// in WaitSockets. Signals given before the wait are not lost.
class CWakeSignal
{
public:
  CWakeSignal();
  ~CWakeSignal();
  CWakeSignal(const CWakeSignal&) = delete;
  CWakeSignal& operator=(const CWakeSignal&) = delete;

  bool IsValid() const noexcept { return m_fd >= 0; }
  int Fd() const noexcept { return m_fd; }
  void Signal() noexcept;
  // Takes the signals given so far.
  void Clear() noexcept;

private:
  int m_fd = -1;
};
