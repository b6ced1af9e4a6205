/*
 * Gives every holder the same pair of logs. A weak pointer remembers the open pair without keeping
 * it alive, and one mutex guards both that pointer and the folder setting.
 */
#include "ai/Player/CAiLogs.h"

#include "Base/Files/FileHelpers.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
std::mutex g_lock;
std::weak_ptr<CAiLogs> g_shared;
std::string g_folder;

// Reads the folder setting without locking, because Share calls it with the mutex held and
// std::mutex is not recursive.
std::string LogFolder()
{
  if (!g_folder.empty())
  {
    return g_folder;
  }
  char buffer[260] = {};
  return GetProgramDir(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

std::string Join(const std::string& folder, const char* name)
{
  if (folder.empty() || folder.back() == '/')
  {
    return folder + name;
  }
  return folder + "/" + name;
}

void WriteFormatted(CLogFile& log, const char* format, va_list args)
{
  // Spares the formatting work when the log is not writing.
  if (!log.IsWriting())
  {
    return;
  }
  char line[256];
  std::vsnprintf(line, sizeof line, format, args);
  log.WriteLine(line);
}
}

std::shared_ptr<CAiLogs> CAiLogs::Share()
{
  std::lock_guard<std::mutex> guard(g_lock);
  std::shared_ptr<CAiLogs> logs = g_shared.lock();
  if (!logs)
  {
    // Reached only when no share is left, so the opening line appears once per opening.
    logs = std::make_shared<CAiLogs>(LogFolder());
    logs->m_log.WriteLine("AI contructors\n");
    g_shared = logs;
  }
  return logs;
}

void CAiLogs::SetFolder(const std::string& folder)
{
  std::lock_guard<std::mutex> guard(g_lock);
  g_folder = folder;
}

CAiLogs::CAiLogs(const std::string& folder)
    : m_log(Join(folder, "AiLog.log").c_str()), m_perf(Join(folder, "AiPerfLog.log").c_str())
{
}

CAiLogs::~CAiLogs()
{
  // The members are still alive in the destructor's body, so the log can take this last line.
  m_log.WriteLine("\nAI Destructors");
}

void CAiLogs::Write(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  WriteFormatted(m_log, format, args);
  va_end(args);
}

void CAiLogs::WritePerf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  WriteFormatted(m_perf, format, args);
  va_end(args);
}
