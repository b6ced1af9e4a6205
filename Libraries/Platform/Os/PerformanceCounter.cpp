/*
 * Gives the monotonic clock as one nanosecond count, so the frequency is a constant: 2 s and 5 ns
 * read as 2000000005. A null pointer answers false.
 */
#include "Platform/Os/PerformanceCounter.h"

#include <time.h>

namespace
{
constexpr int64_t kNanosecondsPerSecond = 1000000000;
}

bool QueryPerformanceCounter(int64_t* count)
{
  timespec now{};
  bool ok = clock_gettime(CLOCK_MONOTONIC, &now) == 0;
  if (count)
  {
    *count = ok ? int64_t(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec : 0;
  }
  return ok && count;
}

bool QueryPerformanceFrequency(int64_t* frequency)
{
  if (frequency)
  {
    *frequency = kNanosecondsPerSecond;
  }
  return frequency != nullptr;
}
