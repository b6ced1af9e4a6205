/*
 * Formats each line on the stack, cut at 2047 characters, for the sink or standard error; a sink
 * must copy what it keeps.
 */
#include "Platform/Os/PlatformLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
std::atomic<PlatformLogSink> g_sink{nullptr};
}

void SetPlatformLogSink(PlatformLogSink sink)
{
  g_sink.store(sink);
}

void PlatformLog(const char* format, ...)
{
  char line[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (PlatformLogSink sink = g_sink.load())
    sink(line);
  else
    std::fprintf(stderr, "%s\n", line);
}
