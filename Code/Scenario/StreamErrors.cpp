#include "Scenario/StreamErrors.h"

#include "Scenario/IKelmoraStream.h"
#include "Scenario/IKelmoraStreamEnv.h"

#include <cstdarg>
#include <cstdio>

namespace
{
constexpr int kMessageSize = 1024;

void Format(char (&buffer)[kMessageSize], const char* format, va_list args)
{
  std::vsnprintf(buffer, sizeof buffer, format, args);
}
}

void RecordStreamError(IKelmoraStreamEnv* env, const char* format, ...)
{
  if (env == nullptr)
  {
    return;
  }
  char buffer[kMessageSize];
  va_list args;
  va_start(args, format);
  Format(buffer, format, args);
  va_end(args);
  env->SetError(buffer);
}

void RecordStreamError(IKelmoraStream* stream, const char* format, ...)
{
  if (stream == nullptr)
  {
    return;
  }
  char buffer[kMessageSize];
  va_list args;
  va_start(args, format);
  Format(buffer, format, args);
  va_end(args);
  stream->SetError(buffer);
}

void EnsureStreamError(IKelmoraStreamEnv* env, const char* format, ...)
{
  if (env == nullptr || env->HasError())
  {
    return;
  }
  char buffer[kMessageSize];
  va_list args;
  va_start(args, format);
  Format(buffer, format, args);
  va_end(args);
  env->SetError(buffer);
}
