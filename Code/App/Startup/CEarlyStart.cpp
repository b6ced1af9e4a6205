/*
 * Logs the banner, reads the settings and, only if that succeeds, starts the game data's worker,
 * which can be taken once before the result is null.
 */
#include "App/Startup/CEarlyStart.h"

#include "App/GameLog.h"
#include "App/Startup/CGlobalDataWorker.h"
#include "App/Startup/LoadSettings.h"

CEarlyStart::CEarlyStart(const char* programName, const std::string& programFolder)
{
  WriteLogBanner(programName);
  m_read = LoadSettings(m_settings, programFolder);
  if (m_read)
    m_globalData = CGlobalDataWorker::Start(m_settings);
}

CEarlyStart::~CEarlyStart() = default;

std::unique_ptr<CGlobalDataWorker> CEarlyStart::TakeGlobalData()
{
  return std::move(m_globalData);
}
