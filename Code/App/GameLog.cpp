#include "App/GameLog.h"

#include "Base/CLogFile.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Files/CVersionInfo.h"
#include "Base/Files/FileHelpers.h"
#include "Platform/Os/CScopedLock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace
{
CCriticalSection& LogLock()
{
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
}

bool WriteLog(const char* text)
{
  if (!text)
    return false;
  CScopedLock guard(&LogLock());
  guard.Lock();
  OwnerPtr<CLogFile>& log = LogObject();
  if (!log)
  {
    const std::string path = LogPath();
    if (path.empty())
      return false;
    log.Reset(new CLogFile(path.c_str()));
  }
  log->WriteLine(text);
  return true;
}

bool WriteLogBanner(const char* programName)
{
  CVersionInfo version;
  const char* versionText =
      version.Load(programName) ? version.GetString(CVersionInfo::FileVersion).c_str() : "";
  const std::time_t now = std::time(nullptr);
  char when[64] = {};
  std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", std::localtime(&now));
  char line[512];
  std::snprintf(line, sizeof line, "%s (v.%s) started on %s", programName, versionText, when);
  WriteLog(line);
  return true;
}

CLogFile* GetLog()
{
  CScopedLock guard(&LogLock());
  guard.Lock();
  return LogObject().Get();
}
