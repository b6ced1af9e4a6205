#pragma once

#include "Base/CLogFile.h"

#include <memory>
#include <string>

// The two text logs of the computer players, "AiLog.log" and
// "AiPerfLog.log", shared by every computer player of the process. Each
// computer player holds a share; the logs close when the last share goes,
// so deleting one computer player never silences the others. Like every
// CLogFile they write only when their files exist beside the program.
class CAiLogs
{
public:
  // The shared logs, opened (with the constructors' line) when no computer
  // player holds them yet.
  static std::shared_ptr<CAiLogs> Share();
  // The folder the next opening uses; empty restores the program's own.
  static void SetFolder(const std::string& folder);

  explicit CAiLogs(const std::string& folder);
  CAiLogs(const CAiLogs&) = delete;
  CAiLogs& operator=(const CAiLogs&) = delete;
  ~CAiLogs();

  // printf-like; a line is cut at 255 characters.
  void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void WritePerf(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
  CLogFile m_log;
  CLogFile m_perf;
};
