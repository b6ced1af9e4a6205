/*
 * Formats printf-style error texts and hands them to SetError of an environment or a stream. The
 * variadic functions reject null targets first, then share Record for the formatting, except the
 * prefixed one, which builds its text in two steps.
 */
#include "Scenario/Storage/StreamErrors.h"

#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <cstdarg>
#include <cstdio>

namespace
{
constexpr int kMessageSize = 1024;

// Formats the message and hands it to the target's SetError (an environment,
// or a stream that adds its own context before passing it on).
template <class Target> void Record(Target* target, const char* format, va_list args)
{
  char buffer[kMessageSize];
  // vsnprintf cuts a longer text at 1023 characters and still terminates it.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  target->SetError(buffer);
}
}

void RecordStreamError(IKelmoraStreamEnv* env, const char* format, ...)
{
  if (env == nullptr)
  {
    return;
  }
  va_list args;
  va_start(args, format);
  Record(env, format, args);
  va_end(args);
}

void RecordStreamError(IKelmoraStream* stream, const char* format, ...)
{
  if (stream == nullptr)
  {
    return;
  }
  va_list args;
  va_start(args, format);
  Record(stream, format, args);
  va_end(args);
}

void RecordPrefixedStreamError(IKelmoraStreamEnv* env, const char* prefix, const char* format, ...)
{
  if (env == nullptr)
  {
    return;
  }
  char buffer[kMessageSize];
  const int length = std::snprintf(buffer, sizeof buffer, "%s", prefix);
  va_list args;
  va_start(args, format);
  // Starts on the prefix's terminator, so the two parts join. With "StreamFile: " length is 12,
  // which leaves 1011 characters for the message and one byte for its end.
  std::vsnprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), format, args);
  va_end(args);
  env->SetError(buffer);
}

void EnsureStreamError(IKelmoraStreamEnv* env, const char* format, ...)
{
  if (env == nullptr || env->HasError())
  {
    return;
  }
  va_list args;
  va_start(args, format);
  Record(env, format, args);
  va_end(args);
}

const char* GetOwnErrorPrefix(const IKelmoraStreamEnv* env)
{
  // A null environment also gives the empty prefix, as dynamic_cast of null is null.
  return dynamic_cast<const CKelStreamEnvFile*>(env) != nullptr ? CKelStreamEnvFile::kErrorPrefix : "";
}
