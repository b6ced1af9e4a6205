/*
 * Gives server code access to the application through one process-wide pointer. Each helper loads
 * the pointer once and tests that copy, so without an environment a log line is dropped and a text
 * comes back empty.
 */
#include "Server/Thread/ServerEnvironment.h"

#include "Server/Thread/IServerEnvironment.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
// Atomic because the server thread may read it while another thread sets it; this covers the
// pointer, not the lifetime of the object behind it.
std::atomic<IServerEnvironment*> g_environment{nullptr};
}

void SetServerEnvironment(IServerEnvironment* environment)
{
  g_environment.store(environment);
}

IServerEnvironment* GetServerEnvironment()
{
  return g_environment.load();
}

void ServerLog(const char* format, ...)
{
  IServerEnvironment* environment = GetServerEnvironment();
  if (environment == nullptr || format == nullptr)
  {
    return;
  }
  char line[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  environment->WriteLog(line);
}

const char* GetServerScenariosFolder()
{
  IServerEnvironment* environment = GetServerEnvironment();
  return environment != nullptr ? environment->GetScenariosFolder() : "";
}

const char* GetServerSaveGameFolder()
{
  IServerEnvironment* environment = GetServerEnvironment();
  return environment != nullptr ? environment->GetSaveGameFolder() : "";
}

// The text skips the formatting step, so a percent sign in it is logged as it stands.
void ServerLogLine(const char* text)
{
  IServerEnvironment* environment = GetServerEnvironment();
  if (environment != nullptr && text != nullptr)
  {
    environment->WriteLog(text);
  }
}

const char* GetServerInterfaceText(const char* id)
{
  IServerEnvironment* environment = GetServerEnvironment();
  // A null answer from the environment also becomes the empty text, so callers need no test.
  const char* text = environment != nullptr && id != nullptr ? environment->GetInterfaceText(id) : nullptr;
  return text != nullptr ? text : "";
}
