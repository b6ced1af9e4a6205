/*
 * Gives the monotonic clock in milliseconds, cut to 32 bits, and a sleep that outlasts signals.
 */
#include "Platform/Os/Clock.h"

#include <time.h>

std::uint32_t timeGetTime()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t ms =
      static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

void Sleep(std::uint32_t milliseconds)
{
  timespec span{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  // An interrupted nanosleep writes the time left into span, so the loop sleeps only the
  // remainder.
  while (nanosleep(&span, &span) != 0)
  {
  }
}
