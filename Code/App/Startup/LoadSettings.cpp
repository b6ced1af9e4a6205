/*
 * Derives the install folder and the settings file from the program's folder and logs a failed
 * read.
 */
#include "App/Startup/LoadSettings.h"

#include "App/GameLog.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Settings/SettingsPaths.h"

bool LoadSettings(CKelSettings& settings, const std::string& programFolder)
{
  if (settings.Read(InstallFolderOf(programFolder), SettingsFileOf(programFolder)))
    return true;
  WriteLog("Error reading settings file");
  return false;
}
