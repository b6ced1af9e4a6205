#include "Base/Settings/SettingsPaths.h"

#include <cctype>

std::string InstallFolderOf(const std::string& programFolder)
{
  std::string folder = programFolder;
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
    folder.pop_back();
  const std::size_t slash = folder.find_last_of("/\\");
  const std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
  bool isExe = last.size() == 3;
  for (std::size_t i = 0; isExe && i < 3; ++i)
    isExe = std::toupper(static_cast<unsigned char>(last[i])) == "EXE"[i];
  if (!isExe || slash == std::string::npos)
    return programFolder;
  return folder.substr(0, slash + 1);
}

std::string SettingsFileOf(const std::string& programFolder)
{
  return programFolder.empty() ? std::string() : ComposePath(programFolder, "Zorvath.ini");
}

std::string ComposePath(const std::string& folder, const std::string& file)
{
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
    return folder + file;
  return folder + "/" + file;
}
