/*
 * Keeps one log object for the whole process, created by the first line written and guarded by one
 * lock. WriteLog saves the earlier run's file before it opens the log; the banner is an ordinary
 * line that goes through WriteLog too.
 */
#include "App/GameLog.h"

#include "Base/CLogFile.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Files/CVersionInfo.h"
#include "Base/Files/FileHelpers.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Os/ProgramPath.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace
{
CCriticalSection& LogLock()
{
  // Made on first use and never deleted, so that lines can still be written while static objects
  // are being destroyed.
  static auto* lock = new CCriticalSection;
  return *lock;
}

OwnerPtr<CLogFile>& LogObject()
{
  static auto* log = new OwnerPtr<CLogFile>;
  return *log;
}

std::string LogPath()
{
  char folder[260] = {};
  if (!GetProgramDir(folder, sizeof folder))
    return {};
  return std::string(folder) + "Zorvath.log";
}

// The earlier run's lines, kept before the log is emptied.
void KeepPreviousLog(const std::string& path)
{
  // With an error code a missing file does not throw. A missing or empty log returns early and
  // leaves the older kept copy as it is.
  std::error_code failed;
  if (std::filesystem::file_size(path, failed) == 0 || failed)
    return;
  const std::filesystem::path previous = std::filesystem::path(path).replace_filename("Zorvath.previous.log");
  std::filesystem::copy_file(path, previous, std::filesystem::copy_options::overwrite_existing, failed);
}
}

bool WriteLog(const char* text)
{
  if (!text)
    return false;
  // Held over creation and writing, so two threads with a first line cannot both create the log.
  CScopedLock guard(&LogLock());
  OwnerPtr<CLogFile>& log = LogObject();
  if (!log)
  {
    const std::string path = LogPath();
    if (path.empty())
      return false;
    KeepPreviousLog(path);
    log.Reset(new CLogFile(path.c_str()));
  }
  log->WriteLine(text);
  return true;
}

bool WriteLogBanner(const char* programName)
{
  // The banner names the game by its own name; the version is the running
  // program's.
  CVersionInfo version;
  char program[4096] = {};
  const char* versionText = GetProgramPath(program, sizeof program) && version.Load(program)
                                ? version.GetString(CVersionInfo::FileVersion).c_str()
                                : "";
  const std::time_t now = std::time(nullptr);
  char when[64] = {};
  std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", std::localtime(&now));
  char line[512];
  // A line longer than 511 characters is cut, not overrun.
  std::snprintf(line, sizeof line, "%s (v.%s) started on %s", programName, versionText, when);
  WriteLog(line);
  return true;
}

CLogFile* GetLog()
{
  CScopedLock guard(&LogLock());
  return LogObject().Get();
}
