#pragma once

#include "Base/Settings/CKelSettings.h"

#include <memory>
#include <string>

class CGlobalDataWorker;

// What a program's start does before its window opens: the log's banner,
// the settings, and, once they are read, the game data's load started on
// its worker, so that it runs beside the window's opening and the
// resources loaded after it. The application takes the settings and the
// worker; a worker not taken stops with this object.
class CEarlyStart
{
public:
  // programFolder ends in '/'. A failed reading of the settings is logged
  // ("Error reading settings file") and starts no load.
  CEarlyStart(const char* programName, const std::string& programFolder);
  CEarlyStart(const CEarlyStart&) = delete;
  CEarlyStart& operator=(const CEarlyStart&) = delete;
  ~CEarlyStart();

  bool IsRead() const { return m_read; }
  const CKelSettings& GetSettings() const { return m_settings; }
  // The running load (null when the settings were not read, or once taken).
  std::unique_ptr<CGlobalDataWorker> TakeGlobalData();

private:
  bool m_read = false;
  CKelSettings m_settings;
  std::unique_ptr<CGlobalDataWorker> m_globalData;
};
