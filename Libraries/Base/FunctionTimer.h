#pragma once

#include <cstdint>

// A named stopwatch of millisecond resolution over the performance counter.
class FunctionTimer
{
public:
  static constexpr int kNameSize = 257;

  explicit FunctionTimer(const char* name);

  void Restart();
  // The milliseconds since the start; kept for GetElapsed.
  int Stop();
  int GetElapsed() const noexcept { return m_elapsed; }
  const char* GetName() const noexcept { return m_name; }

private:
  char m_name[kNameSize];
  int64_t m_frequency = 0;
  int64_t m_start = 0;
  int64_t m_end = 0;
  int m_elapsed = 0;
};
