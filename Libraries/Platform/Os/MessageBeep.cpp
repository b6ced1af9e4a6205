/*
 * Counts beeps atomically, so threads may call at once, and keeps the bell byte out of redirected
 * error output.
 */
#include "Platform/Os/MessageBeep.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace
{
std::atomic<std::uint32_t> g_messageBeeps{0};
}

void MessageBeep(std::uint32_t)
{
  ++g_messageBeeps;
  if (isatty(STDERR_FILENO))
    std::fputc('\a', stderr);
}

std::uint32_t GetMessageBeepCount()
{
  return g_messageBeeps.load();
}
